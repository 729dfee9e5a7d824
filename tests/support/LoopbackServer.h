#pragma once
// A real HTTP server on 127.0.0.1 for the live-scoring upload tests: the
// script tests/data/exchange/live_server.py under python3, in a child
// process that the object ends.

#include "platform/AtomicFile.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

// status: the answer to every POST (0: none ever); delay: seconds before it.
class LoopbackServer {
public:
    LoopbackServer(const std::string& folder, int status, double delay) : m_folder(folder)
    {
        std::filesystem::create_directories(folder);
        const std::string script = std::string(QV_TEST_DATA) + "/exchange/live_server.py";
        const std::string statusText = std::to_string(status);
        const std::string delayText = std::to_string(delay);
        // The system's interpreter when there is one: a wrapper script on PATH
        // can take seconds to start on a busy machine.
        const std::string python = std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
        std::vector<char*> argv = {const_cast<char*>(python.c_str()), const_cast<char*>(script.c_str()),
                                   const_cast<char*>(statusText.c_str()), const_cast<char*>(delayText.c_str()),
                                   const_cast<char*>(folder.c_str()), nullptr};
        if (posix_spawnp(&m_pid, python.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
            m_pid = -1;
        for (int i = 0; i < 800 && m_pid > 0; ++i) {
            std::string port;
            if (ReadFileBytes(folder + "/port", port) && !port.empty()) {
                m_port = std::stoi(port);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
    }
    ~LoopbackServer()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    int Port() const { return m_port; }
    std::string Request(int n) const
    {
        std::string bytes;
        ReadFileBytes(m_folder + "/request-" + std::to_string(n) + ".bin", bytes);
        return bytes;
    }

private:
    std::string m_folder;
    pid_t m_pid = -1;
    int m_port = 0;
};

