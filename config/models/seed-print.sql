-- Built-in print templates: one per type key, sequence "00", with the methodology's standard
-- sections, titles and headings, a few formats, the six header and footer slots, logo sizes
-- and 2,5 cm margins. Built from small lists so that every type key gets the same layout.

CREATE TEMP TABLE seed_tipo (tipo TEXT, capa TEXT, planilha TEXT);
INSERT INTO seed_tipo VALUES
    ('mtdo0000', 'ESTUDO DE PERIGO E OPERABILIDADE (HAZOP)',
     'Estudo de Perigo e Operabilidade dos Setores'),
    ('mtdo0003', 'ANÁLISE PRELIMINAR DE PERIGO (PHA)', 'Análise Preliminar de Perigo'),
    ('mtdo0004', 'ANÁLISE DOS MODOS E EFEITOS DE FALHA (FMEA)',
     'Análise dos Modos e Efeitos de Falha'),
    ('mtdo0005', 'ANÁLISE DE PERIGO E PONTO CRÍTICO DE CONTROLE (HACCP)',
     'Análise de Perigo e Ponto Crítico de Controle'),
    ('mtdo0006', 'ANÁLISE WHAT-IF', 'What-If dos Setores'),
    -- A Check-List study without the results sheet keeps the results section: the print
    -- dialog hides it and the report skips it, and it comes back with the sheet.
    ('mtdo0007', 'ANÁLISE POR CHECK-LIST', 'Check-List dos Setores');

-- Standard sections in print order; the worksheet section takes the methodology's title.
-- Every section starts landscape, as the section editors leave it.
CREATE TEMP TABLE seed_secao (secao TEXT, titulo TEXT, ordem INTEGER);
INSERT INTO seed_secao VALUES
    ('prin0001', 'Capa', 1),
    ('prin0002', 'Sumário', 2),
    ('prin0003', 'Índice', 3),
    ('prin0008', 'Folha de Rosto', 4),
    ('prin0004', NULL, 5),
    ('prin0005', 'Medidas de Proteção Adicionais', 6),
    ('prin0006', 'Anexos', 7);

-- Area texts by section type and area code.
CREATE TEMP TABLE seed_texto (secao TEXT, area TEXT, texto TEXT);
INSERT INTO seed_texto VALUES
    ('prin0001', '02', 'Relatório de Análise de Riscos'),
    ('prin0002', '01', 'SUMÁRIO'),
    ('prin0003', '01', 'ÍNDICE'),
    ('prin0003', '02', 'Capítulo'),
    ('prin0003', '03', 'Página'),
    ('prin0003', '04', 'Anexos'),
    ('prin0003', '06', 'Controle de Revisões'),
    ('prin0003', '07', 'Revisão'),
    ('prin0003', '08', 'Descrição'),
    ('prin0003', '09', 'Data'),
    ('prin0005', '04', 'Medidas de proteção adicionais recomendadas pela equipe de análise'),
    ('prin0006', '01', '1'),
    ('prin0008', '01', 'FOLHA DE ROSTO'),
    ('prin0008', '02', 'Empresa:'),
    ('prin0008', '03', 'Planta / Projeto:'),
    ('prin0008', '04', 'Setor:'),
    ('prin0008', '05', 'Documentos de Referência:'),
    ('prin0008', '06', 'Equipe de Análise:'),
    ('prin0008', '07', 'Membro'),
    ('prin0008', '08', 'Cargo'),
    ('prin0008', '09', 'Empresa'),
    ('prin0008', '10', 'Telefone'),
    ('prin0008', '11', 'E-mail'),
    ('prin0008', '12', 'Data:'),
    ('prin0008', '14', '4,5'),
    ('prin0008', '15', '3'),
    ('prin0008', '16', '3'),
    ('prin0008', '17', '2,5'),
    ('prin0008', '18', '3');

-- Formats: font, size, bold, alignment (2 centred, 9 left and top), back colour (BGR).
CREATE TEMP TABLE seed_fonte (secao TEXT, area TEXT, nome TEXT, tamanho REAL, negrito INTEGER,
                              alin INTEGER, fundo TEXT);
INSERT INTO seed_fonte VALUES
    ('prin0001', '01', 'Arial', 20, 1, 2, '16777215'),
    ('prin0001', '02', 'Arial', 16, 1, 2, '16777215'),
    ('prin0001', '03', 'Arial', 14, 0, 2, '16777215'),
    ('prin0002', '01', 'Arial', 14, 1, 2, '16777215'),
    ('prin0003', '01', 'Arial', 14, 1, 2, '16777215'),
    ('prin0004', '02', 'Arial', 9, 1, 2, '12632256'),
    ('prin0004', '03', 'Arial', 9, 0, 9, '16777215'),
    ('prin0005', '02', 'Arial', 9, 1, 2, '12632256'),
    ('prin0005', '03', 'Arial', 9, 0, 9, '16777215'),
    ('prin0008', '01', 'Arial', 14, 1, 2, '16777215'),
    ('prin0008', '19', 'Arial', 16, 1, 2, '16777215');

-- Header and footer: logos and methodology at the top; report, revision and page below.
CREATE TEMP TABLE seed_slot (posicao TEXT, conteudo TEXT);
INSERT INTO seed_slot VALUES
    ('01', 'prcr0006'), ('02', 'prcr0005'), ('03', 'prcr0007'),
    ('04', 'prcr0004'), ('05', 'prcr0011'), ('06', 'prcr0008');

INSERT INTO Print_Templates (prte_pkey, prte_tipo_fkey, prte_sequen, prte_desc, prte_padrao)
SELECT tipo || '00', tipo, '00', 'Modelo Padrão', 1 FROM seed_tipo;

INSERT INTO print (prin_pkey, prin_prte_fkey, prin_sequen, prin_tipo_fkey, prin_desc,
                   prin_Indice, prin_ordemimpre, prin_retrato)
SELECT t.tipo || '00' || s.secao || '01', t.tipo || '00', '01', s.secao,
       coalesce(s.titulo, t.planilha), 0,
       row_number() OVER (PARTITION BY t.tipo ORDER BY s.ordem), 0
FROM seed_tipo t CROSS JOIN seed_secao s;

INSERT INTO print_configure (prco_pkey, prco_prin_fkey, prco_area, prco_conf, prco_value)
SELECT p.prin_pkey || x.area, p.prin_pkey, x.area, 'Text', x.texto
FROM print p JOIN seed_texto x ON x.secao = p.prin_tipo_fkey;

-- The cover's title names the methodology.
INSERT INTO print_configure (prco_pkey, prco_prin_fkey, prco_area, prco_conf, prco_value)
SELECT p.prin_pkey || '01', p.prin_pkey, '01', 'Text', t.capa
FROM print p JOIN seed_tipo t ON p.prin_prte_fkey = t.tipo || '00'
WHERE p.prin_tipo_fkey = 'prin0001';

-- The page that opens the worksheets, and their index entry, carry the worksheets' title.
INSERT INTO print_configure (prco_pkey, prco_prin_fkey, prco_area, prco_conf, prco_value)
SELECT p.prin_pkey || '19', p.prin_pkey, '19', 'Text', t.planilha
FROM print p JOIN seed_tipo t ON p.prin_prte_fkey = t.tipo || '00'
WHERE p.prin_tipo_fkey = 'prin0008';

-- A format-only area carries an area row without a text.
INSERT OR IGNORE INTO print_configure (prco_pkey, prco_prin_fkey, prco_area)
SELECT p.prin_pkey || f.area, p.prin_pkey, f.area
FROM print p JOIN seed_fonte f ON f.secao = p.prin_tipo_fkey;

INSERT INTO print_configureFont (prcf_pkey, prcf_prco_fkey, prcf_FontName, prcf_FontSize,
                                 prcf_FontBold, prcf_FontItalic, prcf_FontStrikethrough,
                                 prcf_FontUnderline, prcf_FontAlin, prcf_FontColor,
                                 prcf_BackColor)
SELECT p.prin_pkey || f.area, p.prin_pkey || f.area, f.nome, f.tamanho, f.negrito, 0, 0, 0,
       f.alin, '0', f.fundo
FROM print p JOIN seed_fonte f ON f.secao = p.prin_tipo_fkey;

INSERT INTO Print_CabecalhoRodape (prcr_pkey, prcr_prte_fkey, prcr_posicao, prcr_tipo_fkey)
SELECT t.tipo || '00' || s.posicao, t.tipo || '00', s.posicao, s.conteudo
FROM seed_tipo t CROSS JOIN seed_slot s;

INSERT INTO Print_ConfigureLogotipo (prcl_pkey, prcl_prte_fkey, prcl_tipo_fkey, prcl_Largura,
                                     prcl_Altura)
SELECT t.tipo || '00' || l.codigo, t.tipo || '00', l.codigo, 3, 1.5
FROM seed_tipo t CROSS JOIN (SELECT 'prcl0001' AS codigo UNION ALL SELECT 'prcl0002') l;

INSERT INTO Print_ConfigurePagina (prcp_pkey, prcp_prte_fkey, prcp_tipo_fkey, prcp_tamanho)
SELECT t.tipo || '00' || m.codigo, t.tipo || '00', m.codigo, 2.5
FROM seed_tipo t CROSS JOIN (SELECT 'prcp0001' AS codigo UNION ALL SELECT 'prcp0002'
                             UNION ALL SELECT 'prcp0003' UNION ALL SELECT 'prcp0004') m;

DROP TABLE seed_tipo;
DROP TABLE seed_secao;
DROP TABLE seed_texto;
DROP TABLE seed_fonte;
DROP TABLE seed_slot;
