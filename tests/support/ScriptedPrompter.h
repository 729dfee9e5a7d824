#pragma once
// A prompter that answers from a script and records every message shown.
// Used by the tests and the fuzz targets; a question it was not told to
// expect throws UnexpectedPrompt, so an unplanned message box never passes
// unnoticed.

#include "platform/Operator.h"

#include <deque>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

class CScriptedPrompter final : public IPrompter {
public:
    struct Step {
        int id;         // the string number expected; 0 accepts any message
        Answer answer;
    };

    CScriptedPrompter(std::initializer_list<Step> steps = {});
    // Tells the handler installed by OnUnshownSteps of every scripted
    // message never shown.
    ~CScriptedPrompter() override;
    CScriptedPrompter(const CScriptedPrompter&) = delete;
    CScriptedPrompter& operator=(const CScriptedPrompter&) = delete;

    // A scripted message the program never showed is a fault too (a
    // question skipped, or asked of another prompter): the test programs
    // install a handler that fails the test; the fuzz targets none.
    using UnshownHandler = void (*)(const std::vector<int>& ids);
    static void OnUnshownSteps(UnshownHandler handler);

    void Expect(int id, Answer answer) { m_steps.push_back({id, answer}); }
    // Answers every message not in the script with this answer.
    void AnswerOthers(Answer answer) { m_others = answer; }

    Answer Ask(const Prompt& p) override;

    const std::vector<Prompt>& Prompts() const { return m_prompts; }
    std::vector<int> Shown() const;              // string numbers, in order
    std::vector<std::string> Texts() const;      // texts, in order
    bool ScriptDone() const { return m_steps.empty(); }
    // The string numbers of the scripted messages not yet shown, in order.
    std::vector<int> NotShown() const;
    void Clear() { m_prompts.clear(); m_steps.clear(); }
    // Checks now (and not again at the end) that every scripted message
    // was shown.
    void CheckScriptDone();

private:
    std::deque<Step> m_steps;
    std::optional<Answer> m_others;
    std::vector<Prompt> m_prompts;
};

// Thrown by CThrowingExit in place of ending the program.
struct ProgramExited {
    int code;
};

class CThrowingExit final : public IProgramExit {
public:
    [[noreturn]] void Exit(int code) override { throw ProgramExited{code}; }
};

// A clock that always says the same moment.
class CFixedClock final : public IClock {
public:
    CFixedClock(int year, int month, int day, int hour = 12, int minute = 0, int second = 0);
    std::tm Now() const override { return m_now; }
    void Set(int year, int month, int day, int hour = 12, int minute = 0, int second = 0);
private:
    std::tm m_now{};
};
