-- Application settings shipped with the models database. "02" also carries the name
-- read at start, so the icon size chosen by the user survives a restart.
INSERT INTO Setting (sett_pkey, sett_descri, sett_value) VALUES
    ('01', 'MinutosAutoSalvamento', '0'),          -- auto-save off
    ('02', 'TamanhoBFerramentas', '2'),            -- tool-band icons: 2 medium, 3 large
    ('03', 'TemplateImpressaoHAZOP', ''),          -- report template last applied
    ('04', 'TemplateGuiasHAZOP', 'mtdo000000'),    -- guide template: first HAZOP template
    ('05', 'TemplateGuiasPHA', 'mtdo000300'),      -- guide template: first PHA template
    ('06', 'TemplateImpressaoPHA', ''),
    ('07', 'TemplateImpressaoFMEA', ''),
    ('08', 'BarraPersonalizadaIcones', '1'),       -- personalised toolbar shows icons
    ('09', 'BarraPersonalizadaDescricao', '0'),    -- ... and no captions
    ('10', 'ShowInitMessage', '1'),                -- start-up message shown
    ('11', 'ShowMessageNewFile', '0'),             -- new-study notice shown
    ('20', 'LarguraArvore', '');                   -- study panel width in pixels ('' default)
