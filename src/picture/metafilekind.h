#pragma once

#include <QByteArrayView>

namespace picture {

enum class MetafileKind { NotMetafile, Wmf, Emf };

// Enough of a file's start to tell its kind with metafileKind().
inline constexpr int kMetafileSignatureBytes = 44;

/// The kind of metafile whose first bytes are `head`, judged by its signature alone: a placeable
/// WMF (key 0x9AC6CDD7), a plain WMF header (type 1 or 2, header of 9 words, version 0x0100 or
/// 0x0300), or an EMF header record (type 1) carrying the " EMF" signature at byte 40.
MetafileKind metafileKind(QByteArrayView head);

} // namespace picture
