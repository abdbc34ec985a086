#pragma once

#include "data/cls_Database.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>

class QObject;
namespace zk::db {
class Connection;
}
class cls_Hazop;
class cls_Pha;
class cls_FMEA;
class cls_HACCP;
class cls_WhatIf;
class cls_CheckList;

// The open study: its file, its database connection, the methodology, the current revision,
// sector and active sheet, and the item clipboard. At most one study is open at a time.
class cls_Estudo {
public:
    cls_Estudo();
    ~cls_Estudo();
    cls_Estudo(const cls_Estudo&) = delete;
    cls_Estudo& operator=(const cls_Estudo&) = delete;

    // Null until the first open or creation; then kept and reused for every later study.
    std::unique_ptr<cls_Database> Database;

    // The methodology objects; only the one that matches EstudoAtual is set for the open study
    // (both HAZOP kinds use Estudo_HAZOP). Include the class's header to call it.
    std::shared_ptr<cls_Hazop> Estudo_HAZOP;
    std::shared_ptr<cls_Pha> Estudo_PHA;
    std::shared_ptr<cls_FMEA> Estudo_FMEA;
    std::shared_ptr<cls_HACCP> Estudo_HACCP;
    std::shared_ptr<cls_WhatIf> Estudo_WHATIF;
    std::shared_ptr<cls_CheckList> Estudo_CHECKLIST;

    // CodigoMetodologia of the open study, 0 when none. Writing it also writes TipoEstudoAtual.
    int EstudoAtual() const { return m_EstudoAtual; }
    void SetEstudoAtual(int codigo);

    // Opens the study at sFileName; conferida, when given, is the connection ConfereArquivo
    // opened and checked on it, taken over instead of opening the file again. False when the
    // file could not be opened (MotivoRecusa says why) or holds no study of a known methodology.
    bool AbrirEstudo(const QString& sFileName);
    bool AbrirEstudo(const QString& sFileName, std::unique_ptr<zk::db::Connection> conferida);
    // Opens and checks sFileName as a study this version can open, before the open study is
    // touched: nullptr with sMotivo (the cause, naming the file) when it is none. Removes what
    // an interrupted save or compaction of the file left beside it.
    static std::unique_ptr<zk::db::Connection> ConfereArquivo(const QString& sFileName,
                                                              QString& sMotivo);
    // Why the last AbrirEstudo or AbreArquivoDados could not open its file; empty otherwise.
    QString MotivoRecusa() const { return m_MotivoRecusa; }

    // Name of the active sheet window ("frmCadItens", "frmResultados", "frmCustoOrganizacao",
    // "frmCustoPessoas"), empty when none.
    QString TelaAtiva() const { return m_TelaAtiva; }
    void SetTelaAtiva(const QString& sNomeForm) { m_TelaAtiva = sNomeForm; }
    // ChaveMetodologia of templates and toolbars: "mtdo0000" for both HAZOP kinds.
    QString TipoEstudoAtual() const { return m_TipoEstudoAtual; }
    void SetTipoEstudoAtual(const QString& sTipo) { m_TipoEstudoAtual = sTipo; }
    // The main window's tool-band container, kept for callers.
    QObject* CoolBarPrincipal() const { return m_CoolBarPrincipal; }
    void SetCoolBarPrincipal(QObject* coolBar) { m_CoolBarPrincipal = coolBar; }
    // Records the active sheet window and shows its tool bands; tbarOpcoes is not used.
    void EspecificarTelaAtiva(const QString& sNomeForm, QObject* tbarOpcoes = nullptr);

    // Closes the open study and compacts its file.
    void FecharEstudo();
    // True when the study has no password or the user typed it within three tries. A refused
    // study is closed at once, without compaction.
    bool VerifyPassword();
    // Connects Database to the file; True only when the file holds the study row.
    bool AbreArquivoDados(const QString& sFileName);
    bool AbreArquivoDados(const QString& sFileName, std::unique_ptr<zk::db::Connection> conferida);

    QString FileName() const { return m_FileName; }
    void SetFileName(const QString& sFileName) { m_FileName = sFileName; }

    // Copies the open study's file to sNewFileName and continues on the copy.
    bool DuplicaArquivo(const QString& sNewFileName);
    QString RetornaMetodologiaPkey() const;

    QString PkeyRevisao() const { return m_PkeyRevisao; }
    void SetPkeyRevisao(const QString& sPkey);
    // 1 open, 2 closed.
    int StatusRevisao() const { return m_StatusRevisao; }
    // True when at least one revision is closed.
    bool VerificaRevisaoZeroFechada();
    QString PkeySetor() const { return m_PkeySetor; }
    void SetPkeySetor(const QString& sPkey) { m_PkeySetor = sPkey; }
    // Type catalogue, study row and revision 0 of a new study (inside the writer's transaction).
    bool SalvaDadosEstudo(const QString& sEmpresa, const QString& sPlanta, const QString& sDescri,
                          int Tipo);

    QString RetornaDescricaoMetodologia() const;
    // The stored password (a salted hash); empty when the study has none.
    QString GetPassword();
    // True when sSenha is the study's password (letter case counts).
    bool ConfereSenha(const QString& sSenha);
    // Stores sPwd as the study password; an empty or blank text removes it. False after the
    // data layer's message when it could not be written.
    bool NewPassword(const QString& sPwd);
    // Copies the model file of methodology Tipo to sFile, replacing an existing file.
    bool CriaArquivo(const QString& sFile, int Tipo);

    // Creates a sector ("01" .. "99", "A0" .. "ZZ"); sPkeySetor receives its key. dDataEnd of
    // 1 January 1001 means no end date.
    bool SalvaSetor(const QString& sDesc, const QString& sDocRefe, const QDateTime& dData,
                    const QString& sObs, QString& sPkeySetor, const QDateTime& dDataEnd);
    // Adds a team member to the current sector.
    bool SalvaSetorEquipe(const QString& sMembro, const QString& sCargo, const QString& sEmpresa,
                          const QString& sTel, const QString& sEmail);

    // Live items of the current revision, over all sectors, as text.
    QString NumeroItensNaRevisao();
    // Live items of the current revision in the sectors stored before sPkeySetor: the saves
    // number that sector's first item one after them.
    int NumeroItensAntesDoSetor(const QString& sPkeySetor);
    // Renumbers item_Descri of the current revision's live items; False when an update failed.
    bool ReordenaItens();
    // The same after a save of one sector, at the cost of that sector: only what the save can
    // have moved is read and written.
    bool ReordenaItens(const QString& sPkeySetor);
    // Stores one column of the copied item (columns from 1).
    void CopyItem(const QString& sItemDesc, const QString& sItemDescHide, int iCol);
    // Gives back one column of the copied item; False beyond the copied columns.
    bool PasteItem(int iCol, QString& sReturnValue, QString& sReturnHideValue);
    // Opens the next revision with copies of the latest revision's live items, cells and guide
    // rows, whole or not at all.
    bool AbrirRevisao();
    // Closes the current revision.
    bool FecharRevisao(const QDateTime& dDataFinal, const QString& sDescri);
    // True when the cell is unchanged against the previous revision (mod_Generic::MesmoConteudo).
    // A blank sPkeyRevisao is replaced by PkeyRevisao.
    bool VerificaAlteracaoConteudo(const QString& sConteudo, const QString& sPkeyItem,
                                   const QString& sPkeyEstudoColuna,
                                   const QString& sPkeyItemCorrespondente, QString& sPkeyRevisao);
    // True when the item is new in the revision.
    bool VerificaAlteracaoItem(const QString& sPkeyItem, const QString& sPkeyItemCorrespondente,
                               QString& sPkeyRevisao);
    // Inserts one item into the current revision. sPkeyItem is the back-pointer (a blank one
    // becomes the new key outside revision "101").
    bool SalvaItem(int iPosicao, QString& sReturnPkeyItem, QString& sPkeyItem,
                   const QString& sItemDescri, bool bItemExcluido, const QString& sPkeySetor);
    // Inserts one cell.
    bool SalvaItemConteudo(const QString& sPkeyItem, const QString& sPkeyEstudoColuna,
                           const QString& sDescricao,
                           const QString& sPkeyItemConteudoCorrespondenteRevisao);

    // Application settings of the models database by 2-digit key.
    QString GetSetting(const QString& sPkey);
    bool SetSetting(const QString& sPkey, const QString& sValor);

private:
    void DefineMetodologiaDoArquivo();
    static int VersaoDoArquivo(zk::db::Connection& conn);
    void SetStatusRevisao(int iStatus) { m_StatusRevisao = iStatus; }
    // Stores the password just typed again as a current hash when sArmazenada is a plain text or
    // a weaker hash.
    void RenovaSenha(const QString& sDigitada, const QString& sArmazenada);
    // Forgets the open study without compacting it.
    void EsqueceEstudo();

    int m_EstudoAtual = 0;
    QString m_TipoEstudoAtual;
    QString m_TelaAtiva;
    QObject* m_CoolBarPrincipal = nullptr;
    QString m_FileName;
    QString m_MotivoRecusa;
    QString m_PkeyRevisao;
    int m_StatusRevisao = 0;
    QString m_PkeySetor;

    // Item clipboard: texts and first hidden values of the copied columns, from index 1.
    QStringList m_ItemTexto;
    QStringList m_ItemOculto;
    int m_ItemColunas = 0;
};

extern std::unique_ptr<cls_Estudo> gEstudo;
