#pragma once
// One copy of the program per user: a second copy says so and ends.

#include <memory>
#include <string>

// The name every copy of the program checks; the lock is per user.
inline constexpr const char* kSingleInstanceName = "QuorviaMutexObject";

// Holds the lock for the life of the program once acquired. The program's
// version is built on wxSingleInstanceChecker (SingleInstanceWx.cpp); tests
// give their own.
struct ISingleInstanceLock {
    virtual ~ISingleInstanceLock() = default;
    // True when another copy of the program already holds the lock.
    virtual bool AnotherIsRunning() = 0;
};

// Shows string 345 (error icon) when another copy runs, after the language
// is chosen so the message is in the operator's language. True: this copy
// is to end.
bool IsAlreadyRunning(ISingleInstanceLock& lock);
