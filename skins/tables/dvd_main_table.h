// Hot-spot table of dvdplayer's main window (Form1): the design data of its four hidden lists.
// The index of an entry is its command number. Values are decimal texts in twips on the skin surface.
// Entries 33..45 are the volume level bars (bottom to top) under the volume knob.
#pragma once

#include <array>

namespace velto::skins {

// clang-format off

// Volume level bars: first and last table entry.
inline constexpr int kDvdMainFirstVolumeBar = 33;
inline constexpr int kDvdMainLastVolumeBar = 45;

inline constexpr int kDvdMainEntryCount = 46;

// List1: left edges, twips.
inline constexpr std::array<const char*, 46> kDvdMainList1 = {
    "5445", "5625", "5805", "5985", "6165", "5385", "5385", "5385", "390", "1095",
    "1785", "2685", "3375", "4065", "4770", "5460", "210", "450", "675", "945",
    "1200", "1455", "1935", "2205", "2445", "2715", "2925", "3255", "3705", "4815",
    "5325", "5655", "6000", "210", "210", "210", "210", "210", "210", "210",
    "210", "210", "210", "210", "210", "210",
};

// List2: top edges, twips.
inline constexpr std::array<const char*, 46> kDvdMainList2 = {
    "15", "15", "15", "15", "15", "5145", "5355", "5550", "5910", "5910",
    "5910", "5910", "5910", "5910", "5910", "5910", "6195", "6180", "6195", "6195",
    "6225", "6195", "6210", "6210", "6195", "6210", "6165", "6210", "6225", "6240",
    "6180", "6180", "6225", "5700", "5655", "5610", "5565", "5520", "5475", "5430",
    "5385", "5340", "5295", "5250", "5205", "5160",
};

// List3: right edges, twips.
inline constexpr std::array<const char*, 46> kDvdMainList3 = {
    "5580", "5760", "5940", "6135", "6300", "6165", "6165", "6165", "1035", "1725",
    "2625", "3315", "4005", "4710", "5400", "6090", "435", "660", "915", "1155",
    "1425", "1680", "2145", "2400", "2655", "2910", "3195", "3480", "4650", "5205",
    "5610", "5925", "6180", "315", "315", "360", "420", "480", "1005", "1005",
    "1005", "1005", "1005", "1005", "1005", "1005",
};

// List4: bottom edges, twips.
inline constexpr std::array<const char*, 46> kDvdMainList4 = {
    "105", "105", "105", "125", "120", "5325", "5535", "5730", "6075", "6075",
    "6075", "6075", "6075", "6075", "6075", "6075", "6390", "6405", "6405", "6390",
    "6375", "6390", "6405", "6405", "6390", "6390", "6420", "6405", "6375", "6375",
    "6420", "6405", "6375", "5730", "5685", "5640", "5595", "5550", "5505", "5460",
    "5415", "5375", "5325", "5280", "5235", "5190",
};

// Tooltip per entry; empty = hovering this entry leaves the tooltip as it was.
inline constexpr std::array<const char*, 46> kDvdMainTooltips = {
    "展开按钮", // 0
    "收起按钮", // 1
    "最小化", // 2
    "全屏幕显示", // 3
    "关闭", // 4
    "菜单", // 5
    "章节", // 6
    "题目", // 7
    "快退", // 8
    "上一章节", // 9
    "播放", // 10
    "下一章节", // 11
    "快进", // 12
    "暂停", // 13
    "停止", // 14
    "推出", // 15
    "重新开始", // 16
    "添加书签", // 17
    "视角", // 18
    "音频", // 19
    "字幕", // 20
    "照相", // 21
    "左按钮", // 22
    "上按钮", // 23
    "下按钮", // 24
    "右按钮", // 25
    "激活", // 26
    "章节返回", // 27
    "全屏幕显示", // 28
    "自由窗口", // 29
    "放大", // 30
    "缩小", // 31
    "关闭", // 32
    "", // 33
    "", // 34
    "", // 35
    "", // 36
    "", // 37
    "", // 38
    "", // 39
    "", // 40
    "", // 41
    "", // 42
    "", // 43
    "", // 44
    "", // 45
};

static_assert(kDvdMainList1.size() == kDvdMainEntryCount);
static_assert(kDvdMainList2.size() == kDvdMainEntryCount);
static_assert(kDvdMainList3.size() == kDvdMainEntryCount);
static_assert(kDvdMainList4.size() == kDvdMainEntryCount);
static_assert(kDvdMainTooltips.size() == kDvdMainEntryCount);
// clang-format on

} // namespace velto::skins
