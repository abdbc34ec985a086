/*
 * Builds a static about page: a framed column with a title, a rule and the version number. All of
 * it is made once in the constructor, and Qt's parent ownership deletes the widgets with the page.
 */
#include "gridcontrol/prpAbout.h"

#include "gridcontrol/CelvixIdentity.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace CelvixLib {

prpAbout::prpAbout(QWidget* parent) : CelvixPropertyPage(parent) {
    setObjectName(QStringLiteral("prpAbout"));
    setWindowTitle(QStringLiteral("Sobre"));
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    auto* title = new QLabel(QStringLiteral("CelvixLib - Grade Editável"), frame);
    // Changes a copy of the title's font and sets it back, so its family and size stay as they
    // were.
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    auto* line = new QFrame(frame);
    line->setFrameShape(QFrame::HLine);
    lblVersao = new QLabel(QStringLiteral("VS.: %1.%2.%3")
                               .arg(Identity::kVersionMajor)
                               .arg(Identity::kVersionMinor)
                               .arg(Identity::kVersionRevision),
                           frame);
    lblVersao->setObjectName(QStringLiteral("lblVersao"));
    auto* inner = new QVBoxLayout(frame);
    inner->addWidget(title);
    inner->addWidget(new QLabel(QStringLiteral("ZUV-KEL"), frame));
    inner->addWidget(line);
    inner->addWidget(lblVersao);
    // The stretch takes the spare height, keeping the labels together at the top.
    inner->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
}

} // namespace CelvixLib
