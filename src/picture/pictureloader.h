#pragma once

#include <QImage>
#include <QString>

namespace picture {

// A loaded picture, or why there is none.
struct LoadedPicture {
    QImage image;
    QString error; // for the user: names the file and the reason; empty on success
    bool ok() const { return error.isEmpty(); }
};

/// Loads the picture file at `path`. Never throws and never opens a dialog; it blocks until the
/// picture is decoded (a metafile for at most kMetafileTimeoutMs, about 5 s).
///
/// The file's content, not its name, decides how it is decoded. Accepted are JPEG, BMP, GIF and
/// ICO (and PNG, which ICO files embed and which is often misnamed .jpg), decoded in this
/// process with QImageReader, and WMF and EMF, drawn in the helper process pellmark-metafile.
/// - JPEG: turned as its EXIF orientation says, so a phone photo stands upright.
/// - GIF: the first frame; the transparent colour becomes alpha 0.
/// - ICO: its largest image (by area; between equal sizes the one with more bits per pixel).
///   If that one cannot be decoded, the next largest is taken; the file fails only when none
///   decodes.
/// - Reduction: a bitmap longer than kReducedLongerSide (2120) on its longer side is decoded at
///   reducedDecodeSize() of its stored size, then turned upright: 5312 x 2988 loads as
///   2120 x 1193. Smaller ones load at their own size.
/// - Memory: a bitmap whose header asks for more than kMaxDecodeBytes at full size is refused
///   before any decoding.
/// - Metafiles: drawn kMetafileLongerSide (1060) pixels on their longer side, aspect kept. An
///   EMF is transparent where it paints nothing; a WMF comes on the white page that libwmf's
///   raster device lays down first. A helper that fails, crashes or runs out of time or memory
///   is an error like any other.
/// - Leniency: a picture the decoder returns despite a warning is accepted, as the decoder
///   completed it (a truncated JPEG or BMP shows the part that was read, a palette index out of
///   range shows the last palette colour).
/// The image is Format_ARGB32_Premultiplied when it has transparency, else Format_RGB32.
/// On failure the image is null and `error` reads
///     Cannot open the picture file “PATH”: REASON.
LoadedPicture loadPictureFile(const QString &path);

/// The error text for the picture file `path` and a short `reason`: the sentence above, with
/// the path in the platform's notation and a full stop added unless `reason` ends with one.
QString pictureLoadError(const QString &path, const QString &reason);

} // namespace picture
