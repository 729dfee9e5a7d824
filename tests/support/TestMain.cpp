// Every test program starts here: failed checks must never end the test
// program, so Abort throws ProgramExited instead; and a scripted message
// the program never showed fails the test that scripted it.
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <string>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    static CThrowingExit exitByThrow;
    InstallProgramExit(&exitByThrow);
    CScriptedPrompter::OnUnshownSteps([](const std::vector<int>& ids) {
        std::string missing;
        for (int id : ids)
            missing += " " + std::to_string(id);
        ADD_FAILURE() << "scripted messages never shown:" << missing;
    });
    return RUN_ALL_TESTS();
}
