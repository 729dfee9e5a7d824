/*
 * Answers prompts from a queue of scripted steps, and provides a clock that stands still until Set
 * moves it. Ask records the prompt, then uses the front step if it fits, else the fallback answer,
 * else throws. Steps left over go to one handler that all prompters share.
 */
#include "support/ScriptedPrompter.h"

namespace {
CScriptedPrompter::UnshownHandler g_unshown = nullptr;
}

CScriptedPrompter::CScriptedPrompter(std::initializer_list<Step> steps) : m_steps(steps) {}

CScriptedPrompter::~CScriptedPrompter() { CheckScriptDone(); }

void CScriptedPrompter::OnUnshownSteps(UnshownHandler handler) { g_unshown = handler; }

void CScriptedPrompter::CheckScriptDone()
{
    if (!m_steps.empty() && g_unshown)
        g_unshown(NotShown());
    m_steps.clear();
}

Answer CScriptedPrompter::Ask(const Prompt& p)
{
    // Recorded first, so a message that ends in the throw is still listed.
    m_prompts.push_back(p);
    if (!m_steps.empty()) {
        Step s = m_steps.front();
        // Only the front step is tried: with 5 then 7 queued, message 7 leaves both in place.
        if (s.id == 0 || s.id == p.id) {
            m_steps.pop_front();
            return s.answer;
        }
    }
    if (m_others)
        return *m_others;
    throw UnexpectedPrompt("unexpected message " + std::to_string(p.id) + ": " + p.text);
}

std::vector<int> CScriptedPrompter::Shown() const
{
    std::vector<int> ids;
    for (const Prompt& p : m_prompts)
        ids.push_back(p.id);
    return ids;
}

std::vector<int> CScriptedPrompter::NotShown() const
{
    std::vector<int> ids;
    for (const Step& s : m_steps)
        ids.push_back(s.id);
    return ids;
}

std::vector<std::string> CScriptedPrompter::Texts() const
{
    std::vector<std::string> texts;
    for (const Prompt& p : m_prompts)
        texts.push_back(p.text);
    return texts;
}

CFixedClock::CFixedClock(int year, int month, int day, int hour, int minute, int second)
{
    Set(year, month, day, hour, minute, second);
}

void CFixedClock::Set(int year, int month, int day, int hour, int minute, int second)
{
    std::tm t{};
    // March 2024 becomes year 124, month 2.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    // UTC both ways, so the machine's time zone cannot shift the hour.
    std::time_t tt = timegm(&t);    // normalises and fills the week day
    gmtime_r(&tt, &m_now);
}
