#pragma once
// Where the meet's view comes from. The document template asks NewHubView
// for the one view of the open meet; the view puts its window into the main
// frame's client area (CMainFrame::Client) and takes it away when it closes.

class wxView;

wxView* NewHubView();
