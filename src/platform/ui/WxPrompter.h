#pragma once
// Message boxes of the program: the core's prompts shown as the desktop's
// message dialogs, with the program's title as caption unless the prompt
// names one, the prompt's icon and default button, and every button in the
// operator's language.

#include "platform/Operator.h"

class wxWindow;

// The string numbers of the message-box buttons.
enum MessageButtonText {
    IDS_BUTTON_OK = 57600,
    IDS_BUTTON_CANCEL = 57601,
    IDS_BUTTON_YES = 57602,
    IDS_BUTTON_NO = 57603,
    IDS_BUTTON_ABORT = 57604,
    IDS_BUTTON_RETRY = 57605,
    IDS_BUTTON_IGNORE = 57606,
};

class CWxPrompter final : public IPrompter {
public:
    Answer Ask(const Prompt& p) override;
};

// The window a message box or dialog opened now belongs on: the active
// dialog or frame of the program, so that it opens on top of what the
// operator sees, never behind it.
wxWindow* ActiveParent();
