// Hot-spot table of skinplayer's control window (Form1): the design data of its four hidden lists.
// The index of an entry is its command number. Values are decimal texts in twips on the skin surface,
// kept as texts because the window converts them on load like any list content.
// Entries 24..36 are the volume level bars (bottom to top) under the volume area; 38 is the badge.
#pragma once

#include <array>

namespace velto::skins {

// clang-format off

// Volume level bars: first and last table entry.
inline constexpr int kControlWindowFirstVolumeBar = 24;
inline constexpr int kControlWindowLastVolumeBar = 36;

inline constexpr int kControlWindowEntryCount = 41;

// List1: left edges, twips.
inline constexpr std::array<const char*, 41> kControlWindowList1 = {
    "1100", "1800", "2490", "3390", "4080", "4770", "5475", "6165", "6105", "6105",
    "6105", "7155", "7320", "7515", "7665", "7830", "8010", "7155", "7320", "7515",
    "7665", "7905", "8145", "8340", "915", "915", "915", "915", "915", "915",
    "915", "915", "915", "915", "915", "915", "915", "8325", "8265", "7800",
    "7980",
};

// List2: top edges, twips.
inline constexpr std::array<const char*, 41> kControlWindowList2 = {
    "960", "960", "960", "960", "960", "960", "960", "960", "225", "435",
    "630", "420", "420", "420", "420", "420", "420", "705", "705", "705",
    "705", "690", "15", "15", "750", "705", "660", "615", "570", "525",
    "480", "435", "390", "345", "300", "255", "210", "300", "855", "0",
    "0",
};

// List3: right edges, twips.
inline constexpr std::array<const char*, 41> kControlWindowList3 = {
    "1755", "2445", "3345", "4035", "4725", "5430", "6120", "6810", "6855", "6855",
    "6855", "7305", "7485", "7665", "7830", "7995", "8175", "7305", "7485", "7665",
    "7830", "8175", "8295", "8475", "1020", "1035", "1065", "1125", "1155", "1710",
    "1710", "1710", "1710", "1710", "1710", "1710", "1710", "8550", "8550", "7950",
    "8115",
};

// List4: bottom edges, twips.
inline constexpr std::array<const char*, 41> kControlWindowList4 = {
    "1155", "1155", "1155", "1155", "1155", "1155", "1155", "1155", "375", "585",
    "780", "615", "615", "615", "615", "615", "615", "900", "900", "900",
    "900", "900", "90", "105", "795", "750", "705", "660", "615", "570",
    "525", "480", "435", "390", "345", "300", "255", "780", "1170", "105",
    "105",
};

// Tooltip per entry; empty = hovering this entry leaves the tooltip as it was.
inline constexpr std::array<const char*, 41> kControlWindowTooltips = {
    "快退", // 0
    "前一章节", // 1
    "播放", // 2
    "下一章节", // 3
    "快进", // 4
    "暂停", // 5
    "停止", // 6
    "推出", // 7
    "全屏", // 8
    "工具", // 9
    "编辑", // 10
    "NO.1", // 11
    "NO.2", // 12
    "NO.3", // 13
    "NO.4", // 14
    "NO.5", // 15
    "NO.6", // 16
    "NO.7", // 17
    "NO.8", // 18
    "NO.9", // 19
    "NO.10", // 20
    "+10", // 21
    "最小化", // 22
    "关闭", // 23
    "", // 24
    "", // 25
    "", // 26
    "", // 27
    "", // 28
    "", // 29
    "", // 30
    "", // 31
    "", // 32
    "", // 33
    "", // 34
    "", // 35
    "", // 36
    "扩展窗口", // 37
    "", // 38
    "收起进度", // 39
    "展开进度", // 40
};

static_assert(kControlWindowList1.size() == kControlWindowEntryCount);
static_assert(kControlWindowList2.size() == kControlWindowEntryCount);
static_assert(kControlWindowList3.size() == kControlWindowEntryCount);
static_assert(kControlWindowList4.size() == kControlWindowEntryCount);
static_assert(kControlWindowTooltips.size() == kControlWindowEntryCount);
// clang-format on

} // namespace velto::skins
