#pragma once

#include "reports/config/PrintVocabulary.h"

#include <QList>
#include <QString>
#include <QVariant>

class QTextDocument;
class cls_Database;

// One print template as the template lists show it.
struct TemplateImpressao {
    QString descricao;
    QString chave; // ChaveTemplateImpressao
};

// The report configuration of the open study (sections, area texts and formats, margins,
// logo sizes, annexes and custom sections) and the print templates of the models database.
// Holds nothing: every call reads and writes the open study's database.
class cls_Print {
public:
    using AreaImpressao = PrintVocabulary::AreaImpressao;

    // Writes an area's text (config 1) and the section's orientation, whole or not at all.
    // A blank Value never creates an area row; over an existing one it empties the text.
    bool SetConfigure(const QString& sPkeySecao, AreaImpressao Section, int config,
                      const QString& Value, bool OrientacaoRetrato);
    // The area's text, empty when there is none.
    QString GetConfigure(const QString& sPkeySecao, AreaImpressao Section, int config);

    // Replaces an area's format, whole or not at all. Blank or negative FontColor becomes "0",
    // blank BackColor "16777215", in the caller's variables.
    bool SetFontConfigure(const QString& sPkeySecao, AreaImpressao Section, const QString& FontName,
                          double FontSize, bool FontBold, bool FontItalic, bool FontStrikethrough,
                          bool FontUnderline, QString& FontColor, QString& BackColor,
                          int Alinhamento);
    // True with the area's format in the outputs; False leaves them as the caller set them.
    bool GetFontConfigure(const QString& sPkeySecao, AreaImpressao Section, QString& retFontName,
                          double& retFontSize, bool& retFontBold, bool& retFontItalic,
                          bool& retFontStrikethrough, bool& retFontUnderline, QString& retFontColor,
                          QString& retBackColor, int& retAlinhamento);

    QString ReturnNumberArea(AreaImpressao Section) const;

    // Tipo 2 the contractor's logo, any other the contracting company's; centimetres, 0 for
    // the picture's own size. No stored size leaves the caller's values.
    void GetSizeLogo(int Tipo, double& retLargura, double& retAltura);

    // Margem 1 top, 2 bottom, 3 left, 4 right; Valor in centimetres as typed (comma or point),
    // blank for none. False when nothing was stored: a negative or non-numeric value (the
    // latter reported), no study, or a failed statement.
    bool SetMargin(int Margem, const QString& Valor);
    // The key of the study's template row, which prefixes the rows a dialog adds to the study's
    // configuration; empty when the study has none.
    QString ChaveTemplateEstudo();
    // The margin with the locale's decimal separator, empty when blank or absent.
    QString GetMargin(int Margem);

    // 1 portrait, 2 landscape.
    int GetSectionOrientation(const QString& sPkeySecao);

    // Replaces annex iPkey with the document as its body, keeping its place in the print
    // order; a new annex comes last. Orientacao 1 portrait, any other landscape.
    bool SaveAnexo(int iPkey, const QString& sAnexoTitulo, const QTextDocument& rtf,
                   int Orientacao);
    // Replaces custom section sPkey with the document as its body; a section saved before
    // keeps its sequence and print order, a new one goes last.
    bool SaveSecao(const QString& sPkey, const QString& sDesc, bool IncluiIndice,
                   const QTextDocument& rtf, int Orientacao);

    // The key a new template of the open study's type key takes: the first free sequence.
    // Empty when the type key already holds 100 templates.
    QString ChaveNovoTemplate();
    // Creates an empty template of the open study's type key under the first free sequence
    // and makes it the current template. False when the insert failed or the type key already
    // holds 100 templates.
    bool SalvaTemplate(const QString& sDescricao);

    // The templates of the open study's type key, ordered by key.
    QList<TemplateImpressao> ListaTemplates();

    // Fills the combo (any list with clear, addItem(text, data), count and setCurrentIndex)
    // with the templates, keys as item data, and selects iListIndex: -1 when the list stays
    // empty, 0 when the position is past its end.
    template <class Combo> void CarregaTemplates(Combo& cboTemplates, int& iListIndex) {
        cboTemplates.clear();
        for (const TemplateImpressao& t : ListaTemplates())
            cboTemplates.addItem(t.descricao, t.chave);
        iListIndex = AjustaPosicao(cboTemplates.count(), iListIndex);
        cboTemplates.setCurrentIndex(iListIndex);
    }

    // Deletes a template with all its rows unless it is built-in, then reloads the combo with
    // nothing selected.
    template <class Combo> bool ExcluirTemplate(const QString& PkeyTemplate, Combo& cboTemplates) {
        if (!ExcluiTemplate(PkeyTemplate))
            return false;
        int nenhum = -1;
        CarregaTemplates(cboTemplates, nenhum);
        return true;
    }

    // Copies the study's configuration into template sPkeyTemplate, every key rewritten under
    // it, in one transaction of the models database. A template not yet in the library is
    // created in that transaction, named sDescricaoNova, and becomes the current template;
    // without a name (a null text) it is not created.
    bool SalvarConfigTemplate(const QString& sPkeyTemplate,
                              const QString& sDescricaoNova = QString());
    // Replaces the study's configuration by the template's rows, in one transaction of the
    // study, then records the template in the methodology's setting.
    bool AplicarTemplate(const QString& sPkeyTemplate);

    // The position CarregaTemplates selects in a list of iCount entries.
    static int AjustaPosicao(int iCount, int iListIndex);

private:
    QString RetornaNomeConfiguracao(int config) const;
    bool ExcluiTemplate(const QString& PkeyTemplate);
};
