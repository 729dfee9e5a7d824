#pragma once
// Command numbers of menus, toolbar, accelerators and the hub's buttons.
// wx takes menu and window ids below 0x7FFF only, so the numbers from 0x8000
// up are folded down by WxId; always bind and append through WxId.

enum QuorviaCommand : int {
    ID_SCORES = 32820,
    ID_RUN_ORDER = 32822,
    ID_REGISTER = 32824,
    ID_MERGE = 32825,
    ID_OPTIONS = 32828,
    ID_EXPORT = 32829,
    ID_AUTO_SAVE = 32830,
    ID_QUICK_SAVE = 32834,
    ID_CALCULATOR = 32835,
    ID_IMPORT = 32836,
    ID_STATUS = 32837,
    ID_TIP = 32838,
    ID_AUTO_REG = 32839,
    ID_HUB_HELP = 32840,
    ID_BACKUP_COPY = 32844,
    ID_TIP_ALT = 122,

    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_PRINT_SETUP = 57606,
    ID_FILE_PRINT = 57607,
    ID_FILE_PRINT_PREVIEW = 57609,
    ID_FILE_SEND_MAIL = 57612,
    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_PASTE = 57637,
    ID_EDIT_UNDO = 57643,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_HELP_INDEX = 57666,
    ID_HELP_USING = 57668,
    ID_CONTEXT_HELP = 57669,
    ID_HELP = 57670,
    ID_DEFAULT_HELP = 57671,
    ID_NEXT_PANE = 57680,
    ID_PREV_PANE = 57681,
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,

    ID_TOOLBAR = 0xE800,
    ID_STATUSBAR = 0xE801,
    ID_STATUS_TIMER = 0x1000,
};

constexpr int WxId(int command) { return command >= 0x8000 ? command - 0x8000 : command; }
