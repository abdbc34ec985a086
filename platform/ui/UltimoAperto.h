#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>

#include <memory>

class QEvent;
class QMouseEvent;
class QWindow;

namespace zk::ui {

// The control the last press of a button reached, to which its release is owed. Qt forgets that
// control once a window shown meanwhile blocks another, and then drops the release that follows:
// that release is handed to the control here. Watches every press from the program's start, as
// long work may begin in the handling of one (see TrabalhoLongo).
class UltimoAperto final : public QObject {
public:
    static UltimoAperto& Instancia();

    bool eventFilter(QObject* alvo, QEvent* e) override;

    // A press of botao that long work drops: the record is of a press no longer the last.
    void Descartado(Qt::MouseButton botao);
    // Where a release owed to a window goes: to the control pressed there when Qt has forgotten
    // it (alvo and evento become the control and the release in its terms), otherwise to the
    // window, which hands it on.
    void Destino(QPointer<QObject>& alvo, std::unique_ptr<QEvent>& evento);

private:
    UltimoAperto() = default;
    // The release m made at janela in the terms of the control pressed there, when Qt has
    // forgotten that control; null otherwise.
    std::unique_ptr<QMouseEvent> ParaOControle(const QWindow* janela, const QMouseEvent& m) const;

    struct Aperto {
        Qt::MouseButton botao = Qt::NoButton;
        QPointer<QWindow> janela;
        QPointer<QObject> controle;
        QPointF deslocamento; // from the control's terms to the screen's
        bool esquecido = false;
    };
    Aperto aperto_;
    bool aguardaControle_ = false;
};

} // namespace zk::ui
