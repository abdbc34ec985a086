#pragma once

#include "data/cls_Database.h"

#include <QString>

#include <memory>

// The program-wide configuration object: models database, application settings, the user's
// company data and the error reporter.
class cls_Zuv {
public:
    // Opens the models database of the program folder's config/; Database.Connected() tells
    // whether it could.
    cls_Zuv();
    ~cls_Zuv();
    cls_Zuv(const cls_Zuv&) = delete;
    cls_Zuv& operator=(const cls_Zuv&) = delete;

    cls_Database Database;

    QString MinutosAutoSalvamento();
    // False when the setting could not be written.
    bool SetMinutosAutoSalvamento(const QString& value);

    bool SalvaDadosUsuario(const QString& sEmpresa, const QString& sApelido, bool bIsEnterprise,
                           const QString& sDocu01, const QString& sDocu02, const QString& sDocu03,
                           const QString& sEndereco, const QString& sBairro, const QString& sCidade,
                           const QString& sUF, const QString& sPais, const QString& sCEP,
                           const QString& sTelefone, const QString& sFax, const QString& sEmail,
                           const QString& sInternet, const QString& sFileNameLogo);

    void ShowError(int iNumber, const QString& sDescription);

    // Copies the user's company data and logo into the open study, whole or not at all.
    bool ReplicaDadosUsuario();

    QString Setting(const QString& SettDesc);
    // False when no setting has that name or the write failed.
    bool SetSetting(const QString& SettDesc, const QString& value);

    // The models database's file, found without regard to case.
    static QString CaminhoModelos();
    // Why the models database did not open, naming its file, in the user's words.
    QString MotivoFalhaModelos();

private:
    QString SettingWhere(const QString& sCondicao, const QString& value);
    bool SetSettingWhere(const QString& sCondicao, const QString& chave, const QString& value);
};

extern std::unique_ptr<cls_Zuv> gZuv;
