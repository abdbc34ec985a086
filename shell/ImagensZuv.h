#pragma once

#include <QIcon>
#include <QString>

// The images of the tool bands (keys of ImgZuv24 and imgZUV32) and of the study tree (keys of
// imgIconesTrv), drawn from the desktop's freedesktop icon theme.
QIcon ImagemBarra(const QString& chave);
QIcon ImagemArvore(const QString& chave);
// Sets the icon theme the images come from when the desktop names none.
void PreparaTemaIcones();
// The program's own icon, for its windows (the main window, the sheets and the dialogs).
QIcon IconePrograma();
