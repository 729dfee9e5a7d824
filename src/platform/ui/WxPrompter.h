#pragma once
// Message boxes of the program: the core's prompts shown as wx message
// dialogs, with the program's title as caption unless the prompt names one.

#include "platform/Operator.h"

class wxWindow;

class CWxPrompter final : public IPrompter {
public:
    Answer Ask(const Prompt& p) override;
};
