#pragma once

#include <QString>
#include <QTemporaryDir>

namespace zk::test {

// A fresh program folder for one test, filled with freshly built model files.
class TempProgramFolder {
public:
    TempProgramFolder();
    QString path() const { return dir_.path(); }
    QString file(const QString& relative) const { return dir_.filePath(relative); }

private:
    QTemporaryDir dir_;
};

} // namespace zk::test
