#pragma once
// The buttons of list headers, drawn once per size and state. The desktop's
// toolkit builds a style for every header button it draws, which costs
// about a millisecond each: a list of fifteen columns spent more time on
// its header than on all its rows whenever a window over it came or went.
// The button's face is kept as a picture and the label drawn on it as
// before.

// Puts the cache in front of the desktop's renderer, once.
void InstallHeaderCache();
