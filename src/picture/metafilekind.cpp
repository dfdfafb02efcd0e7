/*
 * Tells a file's kind from its first bytes, read as little-endian on any machine; a head too short
 * for a check skips it, so an empty one ends as NotMetafile.
 */
#include "picture/metafilekind.h"

#include <QtEndian>

namespace picture {

namespace {

// Checks no bounds: the caller must first make sure that head holds offset + 2 bytes.
quint16 u16At(QByteArrayView head, int offset)
{
    return qFromLittleEndian<quint16>(head.data() + offset);
}

quint32 u32At(QByteArrayView head, int offset)
{
    return qFromLittleEndian<quint32>(head.data() + offset);
}

} // namespace

MetafileKind metafileKind(QByteArrayView head)
{
    if (head.size() >= 4 && u32At(head, 0) == 0x9AC6CDD7u)
        return MetafileKind::Wmf;
    if (head.size() >= 6) {
        const quint16 type = u16At(head, 0);
        const quint16 headerWords = u16At(head, 2);
        const quint16 version = u16At(head, 4);
        const bool knownVersion = version == 0x0100 || version == 0x0300;
        if ((type == 1 || type == 2) && headerWords == 9 && knownVersion)
            return MetafileKind::Wmf;
    }
    // The length test also keeps sliced(40, 4) inside head, since 40 + 4 = 44.
    if (head.size() >= kMetafileSignatureBytes && u32At(head, 0) == 1 &&
        head.sliced(40, 4) == QByteArrayView(" EMF"))
        return MetafileKind::Emf;
    return MetafileKind::NotMetafile;
}

} // namespace picture
