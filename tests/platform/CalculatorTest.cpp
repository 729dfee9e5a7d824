// The calculator command starts one calculator and ends the one it started.

#include "platform/Calculator.h"

#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

class CalculatorTest : public ::testing::Test {
protected:
    ~CalculatorTest() override
    {
        CloseCalculator();
        SetCalculatorCommand({});
        std::remove(m_log.c_str());
    }

    int Starts() const
    {
        std::ifstream in(m_log);
        int lines = 0;
        for (std::string line; std::getline(in, line);)
            ++lines;
        return lines;
    }

    std::string m_log = ::testing::TempDir() + "calculator-starts-" + std::to_string(getpid());
};

TEST_F(CalculatorTest, StartsOnceAndEndsTheOneItStarted)
{
    // A stand-in calculator that notes each start and keeps running.
    SetCalculatorCommand({"sh", "-c", "echo started >> \"$0\"; exec sleep 30", m_log});
    ASSERT_FALSE(CalculatorCommand().empty());
    EXPECT_EQ(CalculatorCommand()[0].front(), '/') << "found on the PATH";

    ASSERT_TRUE(OpenCalculator());
    EXPECT_TRUE(CalculatorRunning());
    EXPECT_TRUE(OpenCalculator()) << "the running one is kept";
    for (int i = 0; i < 100 && Starts() == 0; ++i)
        usleep(20000);
    EXPECT_EQ(Starts(), 1);

    CloseCalculator();
    EXPECT_FALSE(CalculatorRunning());
    ASSERT_TRUE(OpenCalculator()) << "a new one once it has gone";
    for (int i = 0; i < 100 && Starts() < 2; ++i)
        usleep(20000);
    EXPECT_EQ(Starts(), 2);
}

TEST_F(CalculatorTest, ACalculatorThatEndsOnItsOwnIsNoticed)
{
    SetCalculatorCommand({"true"});
    ASSERT_TRUE(OpenCalculator());
    for (int i = 0; i < 100 && CalculatorRunning(); ++i)
        usleep(20000);
    EXPECT_FALSE(CalculatorRunning());
}

TEST_F(CalculatorTest, NoProgramStartsNothing)
{
    SetCalculatorCommand({"quorvia-no-such-calculator"});
    EXPECT_TRUE(CalculatorCommand().empty());
    EXPECT_FALSE(OpenCalculator());
    EXPECT_FALSE(CalculatorRunning());
    CloseCalculator();
}

// A calculator configured with arguments gets them in UTF-8, whatever the
// setting held (the core's text is Windows-1252).
TEST_F(CalculatorTest, ArgumentsReachItInUtf8)
{
    SetCalculatorCommand({"sh", "-c", "printf '%s' \"$1\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0\"; exec sleep 30", m_log,
                          "Qu\xE9" "bec"});
    ASSERT_TRUE(OpenCalculator());
    std::string got;
    for (int i = 0; i < 250 && got.empty(); ++i) {
        usleep(20000);
        std::ifstream in(m_log, std::ios::binary);
        std::getline(in, got);
    }
    EXPECT_EQ(got, "Qu\xC3\xA9" "bec");
}

// The command of the menu and the score windows: a calculator that cannot
// be found is no silent click (or a beep), the operator reads which
// program was looked for.
TEST_F(CalculatorTest, WithoutAProgramTheOperatorIsToldWhichWasLookedFor)
{
    CScriptedPrompter prompter{{396, Answer::Ok}};
    CScopedPrompter use(prompter);
    SetCalculatorCommand({"quorvia-no-such-calculator"});
    EXPECT_FALSE(OpenCalculatorOrSay());
    ASSERT_EQ(prompter.Texts().size(), 1u);
    EXPECT_EQ(prompter.Texts()[0],
              "The calculator could not be opened: none of these calculator programs was found: "
              "quorvia-no-such-calculator.");

    SetCalculatorCommand({"sh", "-c", "exec sleep 30"});
    EXPECT_TRUE(OpenCalculatorOrSay());
    EXPECT_EQ(prompter.Texts().size(), 1u) << "a calculator found says nothing";
}

// The set-up installs a calculator the program looks for: it installed
// none, so on a fresh machine the Calculator buttons did nothing.
TEST(CalculatorSetUp, TheSetUpInstallsACalculatorTheProgramLooksFor)
{
    std::ifstream in(std::string(QV_SOURCE_DIR) + "/scripts/setup");
    ASSERT_TRUE(in) << "scripts/setup";
    std::stringstream text;
    text << in.rdbuf();
    std::string packages = text.str();
    const size_t start = packages.find("PACKAGES=(");
    ASSERT_NE(start, std::string::npos);
    packages = packages.substr(start, packages.find("\n)", start) - start);
    std::vector<std::string> words;
    std::istringstream lines(packages);
    for (std::string line; std::getline(lines, line);) {
        line = line.substr(0, line.find('#'));
        std::istringstream split(line);
        for (std::string word; split >> word;)
            words.push_back(word);
    }
    const bool installed = std::any_of(KnownCalculators().begin(), KnownCalculators().end(), [&](const std::string& c) {
        return std::find(words.begin(), words.end(), c) != words.end();
    });
    EXPECT_TRUE(installed) << "none of the calculators looked for is among the packages installed";
}

} // namespace
