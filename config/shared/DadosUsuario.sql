-- The user's company data (one row, daus_Pkey 1): the models database keeps the user's own,
-- each study a copy of it, so both databases declare the table from this one file.
CREATE TABLE DadosUsuario (
    daus_Pkey     INTEGER PRIMARY KEY,
    daus_nome     TEXT COLLATE NOCASE,
    daus_alia     TEXT COLLATE NOCASE,
    daus_isente   BOOLEAN NOT NULL DEFAULT 0,
    daus_docu_01  TEXT COLLATE NOCASE,
    daus_docu_02  TEXT COLLATE NOCASE,
    daus_docu_03  TEXT COLLATE NOCASE,
    daus_endereco TEXT COLLATE NOCASE,
    daus_bairro   TEXT COLLATE NOCASE,
    daus_Cidade   TEXT COLLATE NOCASE,
    daus_uf       TEXT COLLATE NOCASE,
    daus_pais     TEXT COLLATE NOCASE,
    daus_cep      TEXT COLLATE NOCASE,
    daus_telefone TEXT COLLATE NOCASE,
    daus_fax      TEXT COLLATE NOCASE,
    daus_email    TEXT COLLATE NOCASE,
    daus_internet TEXT COLLATE NOCASE,
    daus_logotipo BLOB
);
