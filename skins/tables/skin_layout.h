// Places of the skin's live parts (labels, picture areas, indicators, strip keys) in twips, as the
// windows lay them out over the skin pictures. The skin generator leaves these places clear or draws
// the matching artwork there, so windows and pictures stay in step when they read them from here.
// Rectangles are left, top, width, height in twips of the picture they lie on.
#pragma once

#include <array>

namespace velto::skins {

struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

struct TwipsPoint {
    int x;
    int y;
};

// ---- skinplayer control window (Form1), skin surface coordinates -------------------------------------

inline constexpr TwipsRect kControlSkinSurface{0, 0, 8595, 1425}; // Picture1, 573 x 95 px
inline constexpr TwipsRect kControlWindowSize{0, 0, 8625, 1440};
inline constexpr TwipsRect kControlVolumeArea{840, 120, 885, 750};    // Picture8
inline constexpr TwipsRect kControlDiscArea{2880, 420, 855, 375};     // Picture4, cells 57 x 24 px
inline constexpr TwipsRect kControlMarqueeArea{3960, 570, 2055, 225}; // Picture6
inline constexpr TwipsRect kControlSeekBar{1700, 1200, 4515, 195};    // Picture3
inline constexpr TwipsRect kControlSeekThumb{0, 60, 315, 105};        // Image3, inside the seek bar
inline constexpr int kControlSeekThumbTravel = 4200;                  // thumb left edge 0..4200
inline constexpr TwipsPoint kControlElapsedLabel{5520, 225};          // Label8
inline constexpr TwipsPoint kControlCdElapsedLabel{4800, 225};        // Label2
inline constexpr TwipsPoint kControlTrackCountLabel{2280, 220};       // Label13
inline constexpr TwipsPoint kControlCurrentTrackLabel{3480, 210};     // Label20
inline constexpr TwipsPoint kControlTitleLabel{0, 20};                // Label12 inside the marquee area

// Indicators (pictures of their own, each drawn on the display background of its place).
inline constexpr TwipsRect kControlPlayingIndicator{1830, 450, 540, 150}; // Image1
inline constexpr TwipsRect kControlPausedIndicator{1830, 450, 540, 150};  // Image2, same place
inline constexpr TwipsRect kControlLoopIndicator{1830, 630, 540, 150};    // Image4
inline constexpr TwipsRect kControlSegmentIndicator{2400, 630, 420, 150}; // Image6

// Extension panel (Picture5), shown over the digit pad by entry 37; its keys are transparent,
// captionless label areas over the panel picture (the picture carries their words).
inline constexpr TwipsRect kControlExtensionPanel{7050, 360, 1200, 585};
inline constexpr TwipsRect kExtensionLoopKey{75, 60, 495, 240};      // Label4 "循环", frame Shape1
inline constexpr TwipsRect kExtensionBookmarkKey{630, 60, 495, 240}; // Label6 "书签", frame Shape3
inline constexpr TwipsPoint kExtensionLengthLabel{525, 360};         // Label9, white text

// Custom pointer: the hand picture's hot spot in pixels.
inline constexpr int kHandCursorHotX = 10;
inline constexpr int kHandCursorHotY = 1;

// ---- skinplayer video window (form2): control strip Picture4, 15360 x 420 -----------------------------

struct StripKey {
    const char* name;    // design name of the label area
    const char* tooltip; // shown on hover
    TwipsRect rect;
};

inline constexpr std::array<StripKey, 16> kVideoStripKeys{{
    {"Label18", "最小化", {140, 120, 240, 240}},
    {"Label19", "最大化", {500, 120, 240, 240}},
    {"Label3", "快退", {1440, 0, 375, 375}},
    {"Label4", "开始处", {1960, 0, 375, 375}},
    {"Label5", "播放", {2520, 0, 375, 375}},
    {"Label6", "快进", {3030, 0, 375, 375}},
    {"Label7", "结束处", {3570, 0, 375, 375}},
    {"Label8", "暂停", {4125, 0, 375, 375}},
    {"Label9", "停止", {4650, 0, 375, 375}},
    {"Label10", "全屏", {5205, 0, 375, 375}},
    {"Label11", "循环", {5760, 0, 375, 375}},
    {"Label12", "返回", {6285, 0, 375, 375}},
    {"Label13", "书签", {6810, 0, 375, 375}},
    {"Label14", "打开列表", {7245, 0, 375, 375}},
    {"Label15", "设置窗口", {7760, 0, 375, 375}},
    {"Label17", "主界面", {8250, 0, 375, 375}},
}};
inline constexpr TwipsRect kVideoStripMoveHandle{915, 60, 330, 300}; // Picture6
inline constexpr TwipsRect kVideoStrip{0, 0, 15360, 420};

// ---- skinplayer settings panel (Form5) ---------------------------------------------------------------

inline constexpr TwipsRect kSettingsPanel{0, 0, 5835, 5385};              // Picture1
inline constexpr TwipsRect kSettingsTitleStrip{-1320, 0, 5175, 630};      // Picture3
inline constexpr TwipsRect kSettingsMinimiseKey{5210, 80, 210, 210};      // Label33
inline constexpr TwipsRect kSettingsCloseKey{5480, 80, 210, 210};         // Label43
inline constexpr TwipsPoint kSettingsTabSettings{120, 840};               // Label1 "设置"
inline constexpr TwipsPoint kSettingsTabAdvert{720, 840};                 // Label2 "精彩点播"
inline constexpr TwipsRect kSettingsPage{120, 1080, 5535, 2535};          // Picture2 / Picture10
inline constexpr TwipsPoint kSettingsSegmentStart{1440, 3885};            // Label8 "起点"
inline constexpr TwipsPoint kSettingsSegmentEnd{2040, 3885};              // Label9 "终点"
inline constexpr TwipsPoint kSettingsSegmentLoop{2640, 3885};             // Label10 "循环"
inline constexpr TwipsRect kSettingsFourViewKey{3660, 3720, 750, 435};    // Label44
inline constexpr TwipsRect kSettingsSixteenViewKey{4680, 3720, 750, 435}; // Label45
inline constexpr TwipsRect kSettingsInfoLine{1440, 4440, 3015, 615};      // Label20/21/22/19 sit here
inline constexpr TwipsRect kSettingsSegmentTimes{4680, 4480, 900, 450};   // Label17, Label16

// ---- dvdplayer main window (Form1), skin coordinates --------------------------------------------------

inline constexpr TwipsRect kDvdSkin{0, 0, 6405, 6465};               // Picture1, 427 x 431 px
inline constexpr TwipsRect kDvdShape{0, 0, 6390, 6465};              // Pictures1, 426 x 431 px
inline constexpr TwipsRect kDvdDisplay{240, 360, 5955, 4620};        // DisplayRect at start
inline constexpr TwipsRect kDvdCurtain{200, 310, 5985, 4575};        // Picture12
inline constexpr TwipsPoint kDvdElapsedLabel{3960, 5180};            // Label2
inline constexpr TwipsPoint kDvdTitleLengthLabel{4560, 5520};        // Label41
inline constexpr TwipsPoint kDvdTitleNumberLabel{1560, 5175};        // Label4
inline constexpr TwipsPoint kDvdChapterNumberLabel{1800, 5175};      // Label3
inline constexpr TwipsRect kDvdPlayMark{1080, 5520, 270, 165};       // Image1
inline constexpr TwipsRect kDvdPauseMark{1365, 5535, 270, 165};      // Image2
inline constexpr TwipsRect kDvdDiscArea{2160, 5280, 855, 375};       // Picture4, cells 57 x 27 px
inline constexpr TwipsRect kDvdVolumeKnob{140, 5060, 885, 750};      // Picture8
inline constexpr TwipsRect kDvdSkinReturn{5405, 5160, 735, 150};     // Picture11 "RETURN"
inline constexpr TwipsRect kDvdTopDragArea{0, 0, 5415, 280};         // Label18
inline constexpr TwipsRect kDvdPanelDragArea{1050, 5040, 4335, 800}; // Label43

// ---- dvdplayer button strips and full-screen bar --------------------------------------------------------

inline constexpr TwipsRect kDvdMainStrip{0, 0, 12915, 420};              // Picture3, picture 805 x 28 px
inline constexpr TwipsRect kDvdSettingsStrip{0, 0, 7740, 405};           // Picture5, picture 516 x 27 px
inline constexpr TwipsRect kDvdStripMoveHandle{585, 60, 330, 300};       // Picture6
inline constexpr TwipsRect kDvdStripReturn{5530, 120, 480, 195};         // Picture7 "返回" (strip and bar)
inline constexpr TwipsRect kDvdStripFullScreenWords{7850, 90, 750, 225}; // Picture10
inline constexpr TwipsRect kDvdSizeGrip{0, 0, 210, 210};                 // Picture9, 14 x 14 px

// The main strip carries the same keys at the same places as the full-screen bar.
inline constexpr std::array<StripKey, 18> kDvdMainStripKeys{{
    {"Label23", "快退", {1080, 0, 375, 375}},
    {"Label22", "上一章节", {1620, 0, 375, 375}},
    {"Label21", "播放", {2160, 0, 375, 375}},
    {"Label6", "快进", {2640, 0, 375, 375}},
    {"Label7", "下一章节", {3225, 0, 375, 375}},
    {"Label8", "暂停", {3780, 0, 375, 375}},
    {"Label9", "停止", {4305, 0, 375, 375}},
    {"Label10", "推出", {4875, 0, 375, 375}},
    {"Label11", "菜单", {5460, 0, 585, 375}},
    {"Label12", "章节", {6230, 0, 645, 375}},
    {"Label13", "主题", {7050, 0, 585, 375}},
    {"Label14", "自由窗口", {7800, 0, 900, 375}},
    {"Label15", "DVD设置", {8910, 0, 375, 375}},
    {"Label17", "返回主界面", {9375, 0, 375, 375}},
    {"Label36", "增加音量", {9900, 45, 375, 345}},
    {"Label37", "减低音量", {10425, 45, 375, 345}},
    {"Label38", "最小窗口", {10950, 45, 375, 345}},
    {"Label39", "关闭Brisa", {11430, 45, 375, 345}},
}};

inline constexpr std::array<StripKey, 15> kDvdSettingsStripKeys{{
    {"Label19", "重新开始", {240, 15, 375, 375}},
    {"Label20", "书签", {720, 15, 375, 375}},
    {"Label24", "视角", {1200, 15, 375, 375}},
    {"Label25", "音频", {1680, 15, 375, 375}},
    {"Label26", "字幕", {2160, 15, 375, 375}},
    {"Label27", "照相", {2640, 15, 375, 375}},
    {"Label28", "左按钮", {3240, 15, 375, 375}},
    {"Label29", "上按钮", {3720, 15, 375, 375}},
    {"Label30", "下按钮", {4200, 15, 375, 375}},
    {"Label31", "右按钮", {4680, 15, 375, 375}},
    {"Label32", "激活", {5160, 15, 375, 375}},
    {"Label33", "章节返回", {5640, 15, 375, 375}},
    {"Label34", "放大", {6240, 15, 375, 375}},
    {"Label35", "缩小", {6720, 15, 375, 375}},
    {"Label16", "关闭DVD设置", {7230, 15, 375, 375}},
}};

inline constexpr TwipsRect kDvdFullScreenBarVolumeHolder{50, 0, 975, 495}; // Picture1 of the bar
inline constexpr TwipsPoint kDvdFullScreenBarTimeLabel{12120, 120};        // Label18 of the bar
inline constexpr int kDvdFullScreenBarHeightPx = 42;

} // namespace velto::skins
