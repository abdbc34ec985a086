/*
 * Builds the program's version from numbers the build defines and writes it with dots.
 */
#include "shell/VersaoPrograma.h"

VersaoPrograma VersaoAtual() {
    return {ZK_VERSAO_MAJOR, ZK_VERSAO_MINOR, ZK_VERSAO_REVISAO};
}

QString TextoVersao(const VersaoPrograma& v) {
    return QString::number(v.Major) + u'.' + QString::number(v.Minor) + u'.' +
           QString::number(v.Revision);
}
