#pragma once

#include <QImage>
#include <QString>

namespace metafile {

// What a renderer gives: the picture, or why there is none (a short text for the user).
struct RenderOutcome {
    QImage image;
    QString reason;
};

} // namespace metafile
