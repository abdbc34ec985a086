-- Print templates, beside the tables of shared/PrintAreas.sql: one header per template,
-- grouped by type key ("mtdo0000" for both HAZOP kinds), and the template's copy of the
-- study's report configuration. Every row goes with its template, so a freed sequence never
-- hands old rows to a new template.

CREATE INDEX print_templates_tipo ON Print_Templates (prte_tipo_fkey, prte_sequen);

CREATE TABLE print (
    prin_pkey       TEXT PRIMARY KEY COLLATE NOCASE,
    prin_prte_fkey  TEXT COLLATE NOCASE
                    REFERENCES Print_Templates (prte_pkey) ON DELETE CASCADE,
    prin_sequen     TEXT COLLATE NOCASE,
    prin_tipo_fkey  TEXT COLLATE NOCASE,
    prin_desc       TEXT COLLATE NOCASE,
    prin_Indice     BOOLEAN NOT NULL DEFAULT 0,
    prin_ordemimpre DOUBLE,
    prin_retrato    BOOLEAN NOT NULL DEFAULT 0,
    prin_rtf        BLOB
);
CREATE INDEX print_prte ON print (prin_prte_fkey);

CREATE TABLE Print_CabecalhoRodape (
    prcr_pkey      TEXT PRIMARY KEY COLLATE NOCASE,
    prcr_prte_fkey TEXT COLLATE NOCASE
                   REFERENCES Print_Templates (prte_pkey) ON DELETE CASCADE,
    prcr_posicao   TEXT COLLATE NOCASE,
    prcr_tipo_fkey TEXT COLLATE NOCASE
);
CREATE INDEX print_cabecalhorodape_prte ON Print_CabecalhoRodape (prcr_prte_fkey);

CREATE TABLE Print_ConfigureLogotipo (
    prcl_pkey      TEXT PRIMARY KEY COLLATE NOCASE,
    prcl_prte_fkey TEXT COLLATE NOCASE
                   REFERENCES Print_Templates (prte_pkey) ON DELETE CASCADE,
    prcl_tipo_fkey TEXT COLLATE NOCASE,
    prcl_Largura   DOUBLE,
    prcl_Altura    DOUBLE
);
CREATE INDEX print_configurelogotipo_prte ON Print_ConfigureLogotipo (prcl_prte_fkey);

CREATE TABLE Print_ConfigurePagina (
    prcp_pkey      TEXT PRIMARY KEY COLLATE NOCASE,
    prcp_prte_fkey TEXT COLLATE NOCASE
                   REFERENCES Print_Templates (prte_pkey) ON DELETE CASCADE,
    prcp_tipo_fkey TEXT COLLATE NOCASE,
    prcp_tamanho   DOUBLE
);
CREATE INDEX print_configurepagina_prte ON Print_ConfigurePagina (prcp_prte_fkey);
