// SPDX-License-Identifier: GPL-3.0-or-later
// The search for the programs' data folder.
#include "platform/data_folder.h"

#include "platform/translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

QString FindDataFolder(const QString& marker, const QStringList& more, QString& error)
{
    const QString chosen = qEnvironmentVariable("RIVULON2_DATA");
    if (!chosen.isEmpty()) {
        if (QFileInfo(chosen).isDir())
            return QDir(chosen).absolutePath();
        error = Tr("DataFolder", "RIVULON2_DATA ne désigne aucun dossier\u00A0: %1").arg(chosen);
        return QString();
    }
    QStringList candidates{QDir(QCoreApplication::applicationDirPath()).filePath(u"../share/rivulon2"_s)};
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        candidates << QDir(data).filePath(u"rivulon2"_s);
    candidates << more;
    for (const QString& folder : std::as_const(candidates))
        if (QFileInfo(QDir(folder).filePath(marker)).isFile())
            return QDir(folder).absolutePath();
    QStringList looked;
    for (const QString& folder : std::as_const(candidates))
        looked << QDir::cleanPath(QDir(folder).absolutePath());
    looked.removeDuplicates();
    error = Tr("DataFolder",
        "aucun dossier ne contient %1 (cherché dans %2\u00a0; donnez dans RIVULON2_DATA le dossier des images)")
                .arg(marker, looked.join(u", "_s));
    return QString();
}
