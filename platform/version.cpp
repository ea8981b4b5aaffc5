// SPDX-License-Identifier: GPL-3.0-or-later
// The version and licence notice of both programs.
#include "platform/version.h"

#include "platform/translation.h"

using namespace Qt::Literals::StringLiterals;

QString VersionNotice(const QString& program)
{
    return program + u" "_s + QStringLiteral(RIVULON2_VERSION) + u"\n"_s
        + Tr("Version",
            "Copyright © 2026-2027 les auteurs de Rivulon2\n"
            "Licence GPLv3+\u00a0: GNU GPL version 3 ou toute version ultérieure <https://gnu.org/licenses/gpl.html>.\n"
            "C’est un logiciel libre\u00a0: vous pouvez le modifier et le redistribuer.\n"
            "Il n’est accompagné d’aucune garantie, dans les limites permises par la loi.\n");
}
