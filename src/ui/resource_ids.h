// Numbers of the program's resources, controls, commands and timers. Only #define lines: the
// resource compiler reads this file too.
#ifndef VERIMIND_UI_RESOURCE_IDS_H
#define VERIMIND_UI_RESOURCE_IDS_H

// Dialog templates, menus and icons.
#define IDD_ABOUTBOX 100
#define IDD_MAIN_DIALOG 102
#define IDR_MAINFRAME 128
#define IDR_MAIN_MENU 129
#define IDD_PROGRAM_OPTIONS 130
#define IDI_PLAY_SOUND 133
#define IDI_BROWSE_SOUND 134
#define IDR_TRAY_MENU 137

// Pictures drawn by the widgets (embedded from resources/<id>.bmp).
#define IDB_SKIN_BACKGROUND 156
#define IDB_HINT_ARROW 158
#define IDB_HINT_DOT 165

// Main dialog.
#define IDC_AUTOPLAY 1003
#define IDC_SHOW_HINT 1004
#define IDC_PLAY_HINT 1005
#define IDC_COLLAPSE 1006
#define IDC_HINT_DISPLAY 1009

// Program options.
#define IDC_SPEED_GROUP 1001
#define IDC_PLAY_MODE 1012
#define IDC_TRY_SOUND 1036
#define IDC_BROWSE_SOUND 1037
#define IDC_SOUND_FILE 1040
#define IDC_PLAY_TIME 1041
#define IDC_ALWAYS_PLAY_AGAIN 1042
#define IDC_ALWAYS_ON_TOP 1043
#define IDC_ALWAYS_HINT 1044
#define IDC_PLAY_SPEED 1045
#define IDC_SOUND_ON_START 1047
#define IDC_DEFAULTS 1161
#define IDC_MINIMIZE_TO_TRAY 1263

// About box.
#define IDC_TRADEMARK_TEXT 999
#define IDC_LEGAL_TEXT 1000
#define IDC_WEB_LINK 1062
#define IDC_CONTACT_LINK 1063
#define IDC_FILES_TEXT 1064

// Teaching window.
#define IDC_TEACH_CAPTURE 1070
#define IDC_TEACH_NEXT 1071
#define IDC_TEACH_BUILT_IN 1072
#define IDC_TEACH_PICTURE 1073
#define IDC_TEACH_MAGNIFIER 1074
#define IDC_TEACH_CUTS 1075
#define IDC_TEACH_TITLE 1076
#define IDC_TEACH_ADVICE 1077
#define IDC_TEACH_RESULT 1078
#define IDC_TEACH_CLOSE 1079
#define IDC_TEACH_FIND 1080
#define IDC_TEACH_BACK 1081

// Menu commands.
#define ID_PROGRAM_OPTIONS 32771
#define ID_REQUEST_FEATURE 32772
#define ID_APP_ABOUT 32774
#define ID_WEBSITE 32775
#define ID_BUG_REPORT 32777
#define ID_ROOM_POGO 32778
#define ID_INSTRUCTIONS 32781
#define ID_TEACH_LOOK 32782
#define ID_IMPORT_QUESTIONS 32783
#define ID_TRAY_RESTORE 32789
#define ID_TRAY_OPTIONS 32791
#define ID_APP_EXIT 57665

#endif  // VERIMIND_UI_RESOURCE_IDS_H
