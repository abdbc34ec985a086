-- Report configuration tables that the study and the models database declare alike: the
-- template header (prte_padrao marks a built-in template; new ones take the default) and the
-- area texts and formats. A removed section leaves its areas behind, unlinked, under its key:
-- a section of the same type added again finds them. Formats go with their area.

CREATE TABLE Print_Templates (
    prte_pkey      TEXT PRIMARY KEY COLLATE NOCASE,
    prte_tipo_fkey TEXT COLLATE NOCASE,
    prte_sequen    TEXT COLLATE NOCASE,
    prte_desc      TEXT COLLATE NOCASE,
    prte_padrao    BOOLEAN NOT NULL DEFAULT 0
);

CREATE TABLE print_configure (
    prco_pkey      TEXT PRIMARY KEY COLLATE NOCASE,
    prco_prin_fkey TEXT COLLATE NOCASE
                   REFERENCES print (prin_pkey) ON DELETE SET NULL,
    prco_area      TEXT COLLATE NOCASE,
    prco_conf      TEXT COLLATE NOCASE,
    prco_value     TEXT COLLATE NOCASE
);
CREATE INDEX print_configure_prin ON print_configure (prco_prin_fkey);

CREATE TABLE print_configureFont (
    prcf_pkey              TEXT PRIMARY KEY COLLATE NOCASE,
    prcf_prco_fkey         TEXT COLLATE NOCASE
                           REFERENCES print_configure (prco_pkey) ON DELETE CASCADE,
    prcf_FontName          TEXT COLLATE NOCASE,
    prcf_FontSize          DOUBLE,
    prcf_FontBold          BOOLEAN NOT NULL DEFAULT 0,
    prcf_FontItalic        BOOLEAN NOT NULL DEFAULT 0,
    prcf_FontStrikethrough BOOLEAN NOT NULL DEFAULT 0,
    prcf_FontUnderline     BOOLEAN NOT NULL DEFAULT 0,
    prcf_FontAlin          INTEGER,
    prcf_FontColor         TEXT COLLATE NOCASE,
    prcf_BackColor         TEXT COLLATE NOCASE
);
CREATE INDEX print_configurefont_prco ON print_configureFont (prcf_prco_fkey);
