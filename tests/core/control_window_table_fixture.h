// The control window's 41-entry hot-spot table as its four design lists plus tooltips, for the core tests
// that check the mechanism against the real layout (shared edges, the top row, the volume bars).
#pragma once

#include "core/skin/hot_spot_table.h"

#include <QStringList>

namespace velto::testing {

// Builds the table through the same list path the window uses: each add() call appends one entry's
// four edges as decimal texts, so the order of the calls is the command number. The 24 rows, 13
// bars and 4 closing entries make the 41 passed to fromLists.
inline HotSpotTable controlWindowTable() {
    QStringList lefts, tops, rights, bottoms;
    // Entries 0..23 as left, top, right, bottom; entry 8, for instance, spans 6105..6855 across
    // and 225..375 down.
    const int rows[24][4] = {
        {1100, 960, 1755, 1155}, {1800, 960, 2445, 1155}, {2490, 960, 3345, 1155}, {3390, 960, 4035, 1155},
        {4080, 960, 4725, 1155}, {4770, 960, 5430, 1155}, {5475, 960, 6120, 1155}, {6165, 960, 6810, 1155},
        {6105, 225, 6855, 375},  {6105, 435, 6855, 585},  {6105, 630, 6855, 780},  {7155, 420, 7305, 615},
        {7320, 420, 7485, 615},  {7515, 420, 7665, 615},  {7665, 420, 7830, 615},  {7830, 420, 7995, 615},
        {8010, 420, 8175, 615},  {7155, 705, 7305, 900},  {7320, 705, 7485, 900},  {7515, 705, 7665, 900},
        {7665, 705, 7830, 900},  {7905, 690, 8175, 900},  {8145, 15, 8295, 90},    {8340, 15, 8475, 105},
    };
    auto add = [&](int l, int t, int r, int b) {
        lefts << QString::number(l);
        tops << QString::number(t);
        rights << QString::number(r);
        bottoms << QString::number(b);
    };
    for (const auto& row : rows)
        add(row[0], row[1], row[2], row[3]);
    const int barRights[5] = {1020, 1035, 1065, 1125, 1155};
    for (int i = 24; i <= 36; ++i) {
        // Bars stack upward in 45-twip steps, each bottom meeting the top of the bar below it:
        // entry 24 spans 750..795 and entry 36 spans 210..255.
        const int top = 750 - 45 * (i - 24);
        // The five lowest bars widen step by step (entry 24 ends at 1020, entry 28 at 1155), and
        // from entry 29 on every bar reaches 1710.
        add(915, top, i <= 28 ? barRights[i - 24] : 1710, top + 45);
    }
    // Entries 37..40, in order.
    add(8325, 300, 8550, 780);
    add(8265, 855, 8550, 1170);
    add(7800, 0, 7950, 105);
    add(7980, 0, 8115, 105);

    HotSpotTable table = HotSpotTable::fromLists(41, lefts, tops, rights, bottoms);
    QStringList tips{"快退", "前一章节", "播放", "下一章节", "快进", "暂停", "停止", "推出", "全屏", "工具", "编辑",
                     "NO.1", "NO.2", "NO.3", "NO.4", "NO.5", "NO.6", "NO.7", "NO.8", "NO.9", "NO.10", "+10",
                     "最小化", "关闭"};
    // The bars and entry 38 get empty tooltips so each text stays at its entry's index.
    for (int i = 24; i <= 36; ++i)
        tips << QString();
    tips << "扩展窗口" << QString() << "收起进度" << "展开进度";
    table.setToolTips(tips);
    return table;
}

} // namespace velto::testing
