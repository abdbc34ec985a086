-- Report configuration of the study, beside the tables of shared/PrintAreas.sql: sections,
-- header and footer slots, logo sizes, margins and annexes. The template header is replaced
-- on its own when a template is applied, and slots, logo sizes and margins may carry an empty
-- template key, so none of these points at Print_Templates.

CREATE TABLE print (
    prin_pkey       TEXT PRIMARY KEY COLLATE NOCASE,
    prin_prte_fkey  TEXT COLLATE NOCASE,
    prin_sequen     TEXT COLLATE NOCASE,
    prin_tipo_fkey  TEXT COLLATE NOCASE,
    prin_desc       TEXT COLLATE NOCASE,
    prin_Indice     BOOLEAN NOT NULL DEFAULT 0,
    prin_ordemimpre DOUBLE,
    prin_retrato    BOOLEAN NOT NULL DEFAULT 0,
    prin_rtf        BLOB
);

CREATE TABLE Print_CabecalhoRodape (
    prcr_pkey      TEXT PRIMARY KEY COLLATE NOCASE,
    prcr_prte_fkey TEXT COLLATE NOCASE,
    prcr_posicao   TEXT COLLATE NOCASE,
    prcr_tipo_fkey TEXT COLLATE NOCASE
);

CREATE TABLE Print_ConfigureLogotipo (
    prcl_pkey      TEXT PRIMARY KEY COLLATE NOCASE,
    prcl_prte_fkey TEXT COLLATE NOCASE,
    prcl_tipo_fkey TEXT COLLATE NOCASE,
    prcl_Largura   DOUBLE,
    prcl_Altura    DOUBLE
);

-- prcp_tamanho is Null for a margin the user left blank.
CREATE TABLE Print_ConfigurePagina (
    prcp_pkey      TEXT PRIMARY KEY COLLATE NOCASE,
    prcp_prte_fkey TEXT COLLATE NOCASE,
    prcp_tipo_fkey TEXT COLLATE NOCASE,
    prcp_tamanho   DOUBLE
);

-- Annexes: bodies are Qt rich text; pran_sequen is the print order.
CREATE TABLE print_anexos (
    pran_pkey    INTEGER PRIMARY KEY,
    pran_titulo  TEXT COLLATE NOCASE,
    pran_retrato BOOLEAN NOT NULL DEFAULT 0,
    pran_rtf     BLOB,
    pran_sequen  DOUBLE
);

-- Printed columns of the item worksheets: one row per worksheet column, rewritten whole by the
-- printed-columns editor; a column without a row is not printed. Not part of a print template.
CREATE TABLE print_colunas (
    prco_pkey      TEXT PRIMARY KEY COLLATE NOCASE,
    prco_esco_fkey TEXT COLLATE NOCASE
                   REFERENCES EstudoColuna (esco_pkey) ON DELETE CASCADE,
    prco_tama      DOUBLE,
    prco_imprime   BOOLEAN NOT NULL DEFAULT 0
);

-- Printed columns of the results sheets, written by the results-sheet editor; like the worksheet
-- columns, not part of a print template.
CREATE TABLE print_ColunasResultados (
    prcr_pkey      TEXT PRIMARY KEY COLLATE NOCASE,
    prcr_esco_fkey TEXT COLLATE NOCASE
                   REFERENCES EstudoColuna (esco_pkey) ON DELETE CASCADE,
    prcr_tama      DOUBLE,
    prcr_imprime   BOOLEAN NOT NULL DEFAULT 0
);
