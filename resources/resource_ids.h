#pragma once

// Numbers of the module's dialog templates, menu, controls and commands.

// Dialog templates and menus.
inline constexpr unsigned IDD_PROPERTY_FLOW_SETUP = 181;
inline constexpr unsigned IDD_IMPORT_FROM = 129;
inline constexpr unsigned IDR_SELECT_MENU = 131;
inline constexpr unsigned IDR_SETUP_ACCELERATORS = 132;

// An unnumbered control (a label).
inline constexpr int IDC_STATIC = -1;

// "Property Flow Setup" (181).
inline constexpr int IDC_NAME_FILTER = 1125;
inline constexpr int IDC_OWNER_FILTER = 1127;
inline constexpr int IDC_TRANSFER_FILTER = 1128;
inline constexpr int IDC_APPLY = 1130;
inline constexpr int IDC_ADD = 1026;
inline constexpr int IDC_DELETE = 1406;
inline constexpr int IDC_IMPORT = 1027;
inline constexpr int IDC_SETUP_OK = 1398;
inline constexpr int IDC_SETUP_CANCEL = 1399;
inline constexpr int IDC_SETUP_HELP = 1401;
inline constexpr int IDC_PROPERTIES_GROUP = 1389;
inline constexpr int IDC_FILTER_GROUP = 1405;
inline constexpr int IDC_PROPERTY_GRID = 1392;

// "Import From" (129); OK and Cancel are IDOK (1) and IDCANCEL (2).
inline constexpr int IDC_IMPORT_HELP = 3;
inline constexpr int IDC_ZODID_FILE_RADIO = 1111;
inline constexpr int IDC_PACKAGED_DIRECTORY_RADIO = 1112;
inline constexpr int IDC_ZODID_FILE_PATH = 1114;
inline constexpr int IDC_PACKAGED_DIRECTORY_PATH = 1116;
inline constexpr int IDC_BROWSE_ZODID_FILE = 1117;
inline constexpr int IDC_BROWSE_PACKAGED_DIRECTORY = 1119;

// Commands of the "Select" pop-up of menu 131.
inline constexpr int ID_SELECT = 32772;
inline constexpr int ID_DESELECT = 32773;
inline constexpr int ID_EDIT_UNDO = 32774;
inline constexpr int ID_EDIT_REDO = 32775;
inline constexpr int ID_SHOW_CHANGES = 32778;
// Commands of the setup dialog's keys only (accelerator table 132).
inline constexpr int ID_EDIT_COPY = 32776;
inline constexpr int ID_EDIT_PASTE = 32777;

// The window class of the grid control's place in template 181.
inline constexpr const char* kGridWindowClass = "GXWND";
