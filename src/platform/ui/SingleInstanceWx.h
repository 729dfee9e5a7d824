#pragma once
// The single-instance lock on wxSingleInstanceChecker: a lock file named
// "QuorviaMutexObject-<user>" in the user's home folder (or the folder
// given), held until the program ends.

#include "platform/SingleInstance.h"

#include <memory>
#include <string>

class wxSingleInstanceChecker;

class CSingleInstanceWx final : public ISingleInstanceLock {
public:
    explicit CSingleInstanceWx(const std::string& folder = {});
    ~CSingleInstanceWx() override;
    bool AnotherIsRunning() override;
private:
    std::string m_folder;
    std::unique_ptr<wxSingleInstanceChecker> m_checker;
};
