#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace zk::test {

// One step of the walk as a line of text: a verb, its arguments, and after "=>" the answers
// given to the message boxes and dialogs the step met, in order, separated by ";". An argument
// or an answer's word holding a blank or a quote is quoted, with \" and \\ inside:
//
//     type "água Mais"
//     button tbarItens REMOVER => Sim
//     click 2 3 => desvio 1 0 "Pressão Mais" ; Não
//
// A drawn step records the answers as it takes them; a kept step gives them back, so that the
// same line walks the same road.
struct Passo {
    QString verbo;
    QStringList args;
    QList<QStringList> respostas;

    QString arg(int i) const { return args.value(i); }
    int num(int i) const { return args.value(i).toInt(); }
    QString Texto() const;
    // Nothing when the line is not a step.
    static std::optional<Passo> Le(const QString& linha);
};

} // namespace zk::test
