// AboutBox (frmAbout, "关于"): names the product, warns against unauthorised copying and offers the
// desktop's system-information program. Fixed size, no window buttons; "确定" (default and cancel button)
// closes and deletes it. "系统信息(&S)..." starts the first installed program of a fixed list (never through
// a shell); when none starts, the box says "此时系统信息不可用" and stays open.
#pragma once

#include "skinplayer/windows/menu_commands.h"
#include "skinplayer/windows/user_message.h"

#include <QDialog>

namespace velto {

class AboutBox : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 5790;
    static constexpr int kHeightTwips = 3840;
    static constexpr unsigned kEtchShadowBgr = 0x00808080;
    static inline const QString kNoSystemInformationText = QStringLiteral("此时系统信息不可用");

    explicit AboutBox(QWidget* parent = nullptr);

    void setLauncher(MenuCommands::Launcher launcher) { launch_ = std::move(launcher); }
    void setMessageSink(MessageSink sink) { message_ = std::move(sink); }

    // cmdSysInfo.
    void startSystemInformation();

private:
    MenuCommands::Launcher launch_;
    MessageSink message_;
};

} // namespace velto
