// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/sheet/pdf_date.h"

#include <QDateTime>
#include <QString>

using namespace Qt::Literals::StringLiterals;

SourceDated::SourceDated(QIODevice& out) : fOut(out)
{
    bool fixed = false;
    fEpoch = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&fixed);
    fWaiting = fixed;
    open(QIODevice::WriteOnly);
}

qint64 SourceDated::writeData(const char* data, qint64 size)
{
    if (!fWaiting)
        return fOut.write(data, size) == size ? size : -1;
    fHead.append(data, size);
    static constexpr QByteArrayView Key = "/CreationDate (D:";
    const qsizetype at = fHead.indexOf(Key);
    if (at >= 0 ? fHead.size() < at + Key.size() + 14 : fHead.size() < (64 << 10))
        return size;
    if (at >= 0) {
        const QDateTime now = QDateTime::currentDateTime();
        const QByteArray date = QDateTime::fromSecsSinceEpoch(fEpoch, Qt::OffsetFromUTC, now.offsetFromUtc())
                                    .toString(u"yyyyMMddHHmmss"_s)
                                    .toLatin1();
        if (date.size() == 14)
            fHead.replace(at + Key.size(), 14, date);
    }
    fWaiting = false;
    return fOut.write(fHead) == fHead.size() ? size : -1;
}

bool SourceDated::Flush()
{
    if (!fWaiting)
        return true;
    fWaiting = false;
    return fOut.write(fHead) == fHead.size();
}
