// The two picture sets of the skin generator; each returns what the previews need.
#pragma once

#include "kit.h"

#include <QImage>
#include <QList>
#include <QPair>

namespace velto::skingen {

struct SkinplayerPictures {
    QImage controlNormal;
    QImage controlPressed;
    QImage controlShape;
    QImage discStrip;
    QImage seekBar;
    QImage seekThumb;
    QImage extensionPanel;
    QImage videoStrip;
    QImage settingsPanel;
    QImage settingsTitle;
    QList<QPair<QRect, QImage>> indicators;
    QList<QRect> videoStripKeys;
};

// Filled by makeDvdplayer with the same images it saves: the main skin's normal, pressed and shape
// pictures, the strips, the full-screen bar, the play and pause marks and the skin's RETURN
// picture.
struct DvdplayerPictures {
    QImage mainNormal;
    QImage mainPressed;
    QImage mainShape;
    QImage mainStrip;
    QImage settingsStrip;
    QImage fullScreenBar;
    QImage discStrip;
    QImage playMark;
    QImage pauseMark;
    QImage skinReturn;
};

SkinplayerPictures makeSkinplayer(Output& out);
// Draws the dvdplayer pictures, saves each through `out` under "dvdplayer/", and returns those the
// previews use.
DvdplayerPictures makeDvdplayer(Output& out);

} // namespace velto::skingen
