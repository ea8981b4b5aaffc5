// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's PDF writer dates a document from the clock. With SOURCE_DATE_EPOCH set (reproducible
// builds), the same sheet gives the same bytes: the date's fourteen digits are written from it as
// they pass on their way to the output, in the time zone the writer used, so that no offset of
// the file moves.
#pragma once

#include <QByteArray>
#include <QIODevice>

class SourceDated : public QIODevice {
public:
    explicit SourceDated(QIODevice& out);
    bool isSequential() const override { return true; }
    // Writes out what is still held, once the writer has ended its document.
    bool Flush();

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    QIODevice& fOut;
    qint64 fEpoch = 0;
    bool fWaiting = false;
    QByteArray fHead;  // what came before the date
};
