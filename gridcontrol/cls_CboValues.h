#pragma once

#include <QObject>
#include <QStringList>
#include <QVariant>

namespace CelvixLib {

// The list of one list-edited column. The control makes these; hosts cannot.
class cls_CboValues : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariant Col READ Col WRITE setCol)

public:
    QVariant Col() const { return col_; }
    void setCol(const QVariant& col); // read as a 16-bit integer
    qint16 column() const { return col_; }

    // Keeps a copy: later changes to the caller's list do not reach it.
    Q_INVOKABLE void SetVetValues(const QStringList& vetValues);
    Q_INVOKABLE void GetVetValues(QStringList& vet) const;
    const QStringList& values() const { return values_; }

private:
    friend class Celvix;
    explicit cls_CboValues(QObject* parent) : QObject(parent) {}
    qint16 col_ = 0;
    QStringList values_;
};

} // namespace CelvixLib
