/*
 * Builds the about dialog from fixed twip positions converted to pixels: a picture cut from the
 * splash image, title, version and disclaimer labels, an etched separator and two buttons
 * right-aligned under it. The dialog is destroyed when it closes. The system-information button
 * passes the candidate list to the launcher, and only when no launcher is set or it returns false
 * does the unavailable text go to the message sink.
 */
#include "skinplayer/windows/about_box.h"

#include "core/skin/skin_paths.h"
#include "core/text/twips.h"
#include "skinplayer/windows/outline_shape.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace velto {

namespace {

// Places in twips on the dialog.
constexpr int kIconLeft = 240, kIconTop = 240, kIconWidth = 990, kIconHeight = 2370;
constexpr int kTextLeft = 1410, kTextWidth = 4140;
constexpr int kSeparatorTop = 2700;
constexpr int kButtonWidth = 1260, kButtonHeight = 345;

// Each of the four values goes through twipsToPixels on its own, giving dialog pixel coordinates.
QRect rectTwips(int left, int top, int width, int height) {
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

// The product picture: the turning disc of the splash on the night-blue of the program's pictures.
QPixmap productPicture(const QSize& size) {
    QPixmap picture(size);
    picture.fill(QColor(16, 22, 44));
    const QPixmap splash(skinFile(QStringLiteral("skinplayer/splash.png")));
    // When the splash cannot be loaded the picture stays the plain background fill.
    if (!splash.isNull()) {
        // The disc fills the left part of the splash, about as high as the picture.
        const int side = splash.height() * 82 / 100;
        // Integer arithmetic: a 300-pixel-high splash gives a 246-pixel square cut at (24, 27),
        // then scaled to fit a square as wide as the picture.
        const QPixmap disc =
            splash.copy(splash.height() * 8 / 100, splash.height() * 9 / 100, side, side)
                .scaled(size.width(), size.width(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPainter painter(&picture);
        // Centres the disc horizontally and places its top one third of the picture's width down.
        painter.drawPixmap((size.width() - disc.width()) / 2, size.width() / 3, disc);
    }
    return picture;
}

QFrame* etchedLine(QWidget* parent, const char* name, const QColor& color, int topPx, int heightPx) {
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    // The frame shows nothing but its palette's Window colour, painted through autoFillBackground.
    line->setAutoFillBackground(true);
    QPalette p = line->palette();
    p.setColor(QPalette::Window, color);
    line->setPalette(p);
    // Starts half the icon margin in and stops the same distance before the right edge, so it
    // reads the parent's width and needs its final size.
    line->setGeometry(twipsToPixels(kIconLeft / 2), topPx, parent->width() - twipsToPixels(kIconLeft),
                      heightPx);
    return line;
}

} // namespace

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      launch_(launchFirstAvailable) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("关于"));
    // close() also destroys the dialog, so no plain pointer to it stays valid afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    // The size is fixed before any child is made because etchedLine and the button row read width
    // or kWidthTwips-based positions from it.
    setFixedSize(twipsToPixels(kWidthTwips), twipsToPixels(kHeightTwips));

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("picIcon"));
    icon->setGeometry(rectTwips(kIconLeft, kIconTop, kIconWidth, kIconHeight));
    // The label gets its geometry first so productPicture is drawn at the label's final size.
    icon->setPixmap(productPicture(icon->size()));

    auto* title = new QLabel(QStringLiteral("Velto Quorin"), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    title->setFont(big);
    title->setGeometry(rectTwips(kTextLeft, 240, kTextWidth, 480));

    auto* version = new QLabel(QStringLiteral("家庭影音播放器  版本 1.0  ©Velto 版权所有"), this);
    version->setObjectName(QStringLiteral("lblVersion"));
    version->setGeometry(rectTwips(kTextLeft, 780, kTextWidth, 300));

    auto* disclaimer =
        new QLabel(QStringLiteral("警告：本计算机程序受著作权法和国际条约保护。未经授权擅自复制或"
                                  "传播本程序的全部或部分，将受到严厉的民事和刑事制裁，并将在法律"
                                  "许可的最大范围内受到起诉。"),
                   this);
    disclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    disclaimer->setWordWrap(true);
    disclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    disclaimer->setGeometry(rectTwips(kTextLeft, 1200, kTextWidth, 1380));

    // The etched separator: a grey inset line over a white line two pixels high.
    const int separatorTop = twipsToPixels(kSeparatorTop);
    // The white two-pixel line is made first; the grey one-pixel line made after it lies on top of
    // its upper pixel, leaving one white pixel showing below.
    etchedLine(this, "Line1(1)", Qt::white, separatorTop, 2);
    etchedLine(this, "Line1(0)", colorFromBgr(kEtchShadowBgr), separatorTop, 1);

    // Keeps OK 240 twips from the right edge: 5790 - 240 - 1260 = 4290 twips from the left.
    const int buttonLeft = twipsToPixels(kWidthTwips - 240 - kButtonWidth);
    auto* ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    ok->setGeometry(buttonLeft, separatorTop + twipsToPixels(150), twipsToPixels(kButtonWidth),
                    twipsToPixels(kButtonHeight));
    connect(ok, &QPushButton::clicked, this, &QDialog::close);

    auto* sysInfo = new QPushButton(QStringLiteral("系统信息(&S)..."), this);
    sysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    // Without auto-default, focusing this button does not take Enter away from OK.
    sysInfo->setAutoDefault(false);
    // One button width plus a 120-twip gap to the left of OK, on the same row.
    sysInfo->setGeometry(buttonLeft - twipsToPixels(kButtonWidth + 120), ok->y(), twipsToPixels(kButtonWidth),
                         twipsToPixels(kButtonHeight));
    connect(sysInfo, &QPushButton::clicked, this, &AboutBox::startSystemInformation);
}

void AboutBox::startSystemInformation() {
    // A true result means a program was started and the dialog stays silent.
    if (launch_ && launch_(systemInformationCandidates()))
        return;
    deliverMessage(message_, {kNoSystemInformationText, QString(), MessageIcon::None});
}

} // namespace velto
