// The failure-mode library of the models database: templates, equipment items and modes.
#include "methodologies/fmea/mod_FMEA.h"

#include "data/CStr.h"
#include "data/ErrorReporter.h"
#include "data/ModelsDatabase.h"
#include "data/RuntimeError.h"
#include "data/cls_Database.h"
#include "data/cls_Estudo.h"
#include "data/mod_Model.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiHandler.h"

namespace mod_FMEA {

namespace {

void Mensagem(const QString& sTexto, int iIcone) {
    zk::ui::MsgBox(sTexto, iIcone | zk::ui::vbOKOnly, QLatin1String(zk::ui::kAppTitle));
}

// The entries of a query of descriptions and keys; empty when it found none or failed.
QList<EntradaChave> Entradas(const QString& sConsulta, const QVariantList& vParametros,
                             const char* sDescricao, const char* sChave,
                             cls_Database* modelos = ModelsDatabase()) {
    QList<EntradaChave> vEntradas;
    Recordset rst;
    // The default argument reads the models database; the study functions pass their own
    // connection, or null without an open study, which ends here with an empty list.
    if (!modelos || !modelos->Connected() || !modelos->OpenRst(rst, sConsulta, vParametros))
        return vEntradas;
    for (; !rst->eof(); rst->moveNext())
        vEntradas.append({CStr(rst->value(sDescricao)), CStr(rst->value(sChave))});
    rst->close();
    return vEntradas;
}

// The number after the greatest stored one, 0 when there is none.
int ProximoNumero(const QString& sMaximo) {
    // A blank maximum means no row yet, so numbering starts at 0. Otherwise toInt drops the
    // leading zeros: "07" gives 8.
    const QString s = TrimEspacos(sMaximo);
    return s.isEmpty() ? 0 : s.toInt() + 1;
}

// Padding to a fixed width makes text order equal number order, which the sorting by key or
// sequence relies on: "09" comes before "10", while a bare "9" would come after it.
QString Zeros(int n, int iDigitos) {
    return mod_Model::PreencheZeros(QString::number(n), iDigitos, 1);
}

} // namespace

QString CriaModosFalhaTemplate(const QString& sNome) {
    cls_Database* modelos = ModelsDatabase();
    if (!modelos)
        return {};
    // Counting goes on from the greatest key, so numbers freed below it are not used again. With
    // "99" stored, n is 100 and the template is refused, because a third digit would not fit the
    // two-digit key.
    const int n = ProximoNumero(modelos->GetMaxCode("mote_Pkey", "ModosFalha_Template", QString()));
    if (n >= kMaxTemplatesModosFalha) {
        ReportError(-254, QString());
        return {};
    }
    const QString sChave = Zeros(n, 2);
    // The 0 marks the template as not default, which is what later lets its items be changed and
    // the template be deleted.
    if (!modelos->sqlExec("INSERT INTO ModosFalha_Template (mote_Pkey, mote_Desc, mote_Padrao) "
                          "VALUES (?, ?, 0)",
                          {sChave, sNome}))
        return {};
    return sChave;
}

QList<EntradaChave> CarregaComboModosFalhaTemplate() {
    return Entradas("SELECT * FROM ModosFalha_Template ORDER BY mote_Pkey", {}, "mote_Desc",
                    "mote_Pkey");
}

QString CriaEquipamento(const QString& sChaveTemplate, const QString& sNome) {
    cls_Database* modelos = ModelsDatabase();
    // The template key must be exactly two characters, because SalvaModosFalhaEquipamento cuts it
    // back out of the item key by position.
    if (!modelos || sChaveTemplate.size() != 2)
        return {};
    // Numbered within the template, so a template never repeats a key of its own.
    const int n = ProximoNumero(modelos->GetMaxCode("moeq_Sequen", "ModosFalha_Equipamento",
                                                    "moeq_mote_Fkey = ?", {sChaveTemplate}));
    if (n >= kMaxEquipamentos) {
        Mensagem(QStringLiteral("O modelo já possui o número máximo de %1 equipamentos.")
                     .arg(kMaxEquipamentos),
                 zk::ui::vbExclamation);
        return {};
    }
    // With template "03" and greatest sequence "011", n is 12, the sequence "012" and the item key
    // "03012".
    const QString sSequen = Zeros(n, 3);
    const QString sChave = sChaveTemplate + sSequen;
    if (!modelos->sqlExec("INSERT INTO ModosFalha_Equipamento "
                          "(moeq_Pkey, moeq_mote_Fkey, moeq_Sequen, moeq_Desc) VALUES (?, ?, ?, ?)",
                          {sChave, sChaveTemplate, sSequen, sNome}))
        return {};
    return sChave;
}

QList<EntradaChave> CarregaComboEquipamentos(const QString& sChaveTemplate) {
    return CarregaEquipamentosTemplate(sChaveTemplate);
}

bool SalvaModosFalhaEquipamento(const QString& sChaveEquipamento, const QStringList& vModos) {
    cls_Database* modelos = ModelsDatabase();
    if (!modelos)
        return false;
    // The first two characters of an item key are its template's key, so "03012" looks up template
    // "03". The default flag lives on the template, hence one lookup covers all its items.
    const QString sPadrao = modelos->GetField("mote_Padrao", "ModosFalha_Template", "mote_Pkey = ?",
                                              {sChaveEquipamento.left(2)});
    if (sPadrao.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
        Mensagem(QStringLiteral("Não é possível alterar a guia padrão."), zk::ui::vbInformation);
        return false;
    }
    if (TrimEspacos(sChaveEquipamento).isEmpty()) {
        Mensagem(QStringLiteral("Selecione um equipamento para alteração."), zk::ui::vbExclamation);
        return false;
    }
    // Refused before anything is deleted: mode 1000 would need a fourth digit and break the
    // three-digit sequence.
    if (vModos.size() > kMaxModosFalha) {
        Mensagem(QStringLiteral("O equipamento pode ter no máximo %1 modos de falha.")
                     .arg(kMaxModosFalha),
                 zk::ui::vbExclamation);
        return false;
    }
    return mod_Metodologia::EmTransacao(*modelos, [&] {
        // The former modes go first because the new rows start again at sequence "001" and would
        // meet the same keys. A False from any statement here makes the transaction fail as a
        // whole.
        if (!modelos->sqlExec("DELETE FROM ModosFalha WHERE mofa_moeq_fkey = ?",
                              {sChaveEquipamento}))
            return false;
        // Modes count from 1, unlike templates and items, which count from 0. The second mode of
        // item "03012" gets sequence "002" and key "03012002", so reading by sequence returns the
        // list order.
        for (int i = 0; i < vModos.size(); ++i) {
            const QString sSequen = Zeros(i + 1, 3);
            if (!modelos->sqlExec(
                    "INSERT INTO ModosFalha "
                    "(mofa_Pkey, mofa_moeq_fkey, mofa_Sequen, mofa_Desc) "
                    "VALUES (?, ?, ?, ?)",
                    {sChaveEquipamento + sSequen, sChaveEquipamento, sSequen, vModos[i]}))
                return false;
        }
        return true;
    });
}

QList<EntradaChave> CarregaEquipamentosTemplate(const QString& sChaveTemplate) {
    return Entradas("SELECT * FROM ModosFalha_Equipamento WHERE moeq_mote_Fkey = ? "
                    "ORDER BY moeq_Desc",
                    {sChaveTemplate}, "moeq_Desc", "moeq_Pkey");
}

// The key of each mode is read along with its text but dropped, since modes are replaced as a
// whole list and not one by one.
QStringList CarregaModosFalhaEquipamento(const QString& sChaveEquipamento) {
    QStringList vModos;
    for (const EntradaChave& e :
         Entradas("SELECT * FROM ModosFalha WHERE mofa_moeq_fkey = ? ORDER BY mofa_Sequen",
                  {sChaveEquipamento}, "mofa_Desc", "mofa_Pkey"))
        vModos << e.descricao;
    return vModos;
}

bool ModosFalhaTemplatePadrao(const QString& sChaveTemplate) {
    cls_Database* modelos = ModelsDatabase();
    // The flag is read as text and compared with "True" in any letter case. No models database
    // gives False, the same answer as for a template that is not default.
    return modelos && modelos->GetField("mote_Padrao", "ModosFalha_Template", "mote_Pkey = ?",
                                        {sChaveTemplate})
                              .compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

namespace {

// True when sTabela has a row where sCondicao holds for the key.
bool Existe(const QString& sTabela, const QString& sCondicao, const QString& sChave) {
    cls_Database* modelos = ModelsDatabase();
    // A blank key is answered without a query. The condition must hold exactly one placeholder,
    // which takes the key, while the table text may also be a join.
    return modelos && !TrimEspacos(sChave).isEmpty() &&
           modelos->GetField("count(*)", sTabela, sCondicao, {sChave}).toInt() > 0;
}

// Success takes two things: the statement ran, and it removed a row. The callers' statements
// filter out default templates, so for those the delete runs, changes nothing and gives False.
bool Exclui(const QString& sComando, const QString& sChave) {
    cls_Database* modelos = ModelsDatabase();
    if (!modelos || TrimEspacos(sChave).isEmpty() || !modelos->sqlExec(sComando, {sChave}))
        return false;
    return modelos->Connection().changes() > 0;
}

} // namespace

bool PodeExcluirModosFalhaTemplate(const QString& sChaveTemplate) {
    return Existe("ModosFalha_Template", "mote_Pkey = ? AND mote_Padrao = 0", sChaveTemplate);
}

bool PodeExcluirEquipamento(const QString& sChaveEquipamento) {
    // Items carry no default flag of their own, so the join reaches the one on their template.
    return Existe("ModosFalha_Equipamento INNER JOIN ModosFalha_Template "
                  "ON moeq_mote_Fkey = mote_Pkey",
                  "moeq_Pkey = ? AND mote_Padrao = 0", sChaveEquipamento);
}

bool ExcluiModosFalhaTemplate(const QString& sChaveTemplate) {
    // The default test is part of the delete itself, so the rule holds even when
    // PodeExcluirModosFalhaTemplate was not asked first.
    return Exclui("DELETE FROM ModosFalha_Template WHERE mote_Pkey = ? AND mote_Padrao = 0",
                  sChaveTemplate);
}

bool ExcluiEquipamento(const QString& sChaveEquipamento) {
    // The subquery lists the templates that may be changed; an item of a default template matches
    // none of them and stays.
    return Exclui("DELETE FROM ModosFalha_Equipamento WHERE moeq_Pkey = ? AND moeq_mote_Fkey IN "
                  "(SELECT mote_Pkey FROM ModosFalha_Template WHERE mote_Padrao = 0)",
                  sChaveEquipamento);
}

QList<EntradaChave> EquipamentosEstudo() {
    // No template filter is needed, as the study holds a copy of a single template.
    return Entradas("SELECT * FROM ModosFalha_Equipamento ORDER BY moeq_Desc", {}, "moeq_Desc",
                    "moeq_Pkey", gEstudo ? gEstudo->Database.get() : nullptr);
}

QStringList ModosFalhaEstudo(const QString& sChaveEquipamento, bool bPorTexto) {
    QStringList vModos;
    // Both orders read the same rows. By text suits looking up a mode by its name; by sequence
    // keeps the order in which the modes were saved.
    for (const EntradaChave& e : Entradas(
             bPorTexto ? "SELECT * FROM ModosFalha WHERE mofa_moeq_fkey = ? ORDER BY mofa_Desc"
                       : "SELECT * FROM ModosFalha WHERE mofa_moeq_fkey = ? ORDER BY mofa_Sequen",
             {sChaveEquipamento}, "mofa_Desc", "mofa_Pkey",
             gEstudo ? gEstudo->Database.get() : nullptr))
        vModos << e.descricao;
    return vModos;
}

} // namespace mod_FMEA
