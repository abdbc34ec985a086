-- Shipped rows of the methodologies: field types, fields each methodology offers,
-- built-in guide templates and suggested categories.

-- HAZOP field types (both HAZOP kinds), copied into every new study.
INSERT INTO tipo (tipo_Pkey, tipo_Tabl, tipo_sequen, tipo_desc) VALUES
    ('esco0001', 'EstudoColuna', '0001', 'Número'),
    ('esco0002', 'EstudoColuna', '0002', 'Item / Nó'),
    ('esco0003', 'EstudoColuna', '0003', 'Desvio/Perigo'),
    ('esco0004', 'EstudoColuna', '0004', 'Causas'),
    ('esco0005', 'EstudoColuna', '0005', 'Eventos/Conseqüências'),
    ('esco0006', 'EstudoColuna', '0006', 'Salvaguardas'),
    ('esco0007', 'EstudoColuna', '0007', 'Recomendações'),
    ('esco0008', 'EstudoColuna', '0008', 'Palavra-Guia'),
    ('esco0009', 'EstudoColuna', '0009', 'Severidade'),
    ('esco0010', 'EstudoColuna', '0010', 'Frequência'),
    ('esco0011', 'EstudoColuna', '0011', 'Risco'),
    ('esco0012', 'EstudoColuna', '0012', 'Parâmetro'),
    ('esco0013', 'EstudoColuna', '0013', 'Responsável'),
    ('esco0014', 'EstudoColuna', '0014', 'Situação'),
    ('esco0015', 'EstudoColuna', '0015', 'Campo do Usuário');

-- HAZOP fields offered by the field-template editor, in their order; the number, the item,
-- the deviation, the causes and the consequences are fixed.
INSERT INTO MetodologiaCamposDefault
    (meca_pkey, meca_tipo_mtdo_fkey, meca_tipo_camp_fkey, meca_utilizado, meca_ordem) VALUES
    ('mtdo0000esco0001', 'mtdo0000', 'esco0001', 1, 1),
    ('mtdo0000esco0002', 'mtdo0000', 'esco0002', 1, 2),
    ('mtdo0000esco0012', 'mtdo0000', 'esco0012', 0, 3),
    ('mtdo0000esco0008', 'mtdo0000', 'esco0008', 0, 4),
    ('mtdo0000esco0003', 'mtdo0000', 'esco0003', 1, 5),
    ('mtdo0000esco0004', 'mtdo0000', 'esco0004', 1, 6),
    ('mtdo0000esco0005', 'mtdo0000', 'esco0005', 1, 7),
    ('mtdo0000esco0006', 'mtdo0000', 'esco0006', 0, 8),
    ('mtdo0000esco0010', 'mtdo0000', 'esco0010', 0, 9),
    ('mtdo0000esco0009', 'mtdo0000', 'esco0009', 0, 10),
    ('mtdo0000esco0011', 'mtdo0000', 'esco0011', 0, 11),
    ('mtdo0000esco0007', 'mtdo0000', 'esco0007', 0, 12),
    ('mtdo0000esco0013', 'mtdo0000', 'esco0013', 0, 13),
    ('mtdo0000esco0014', 'mtdo0000', 'esco0014', 0, 14),
    ('mtdo0000esco0015', 'mtdo0000', 'esco0015', 0, 15);

-- Built-in guide templates, named by settings "04" (HAZOP) and "05" (PHA); they cannot be
-- changed or deleted.
INSERT INTO GuiaTemplate (gute_pkey, gute_tipo_fkey, gute_sequen, gute_descri, gute_padrao) VALUES
    ('mtdo000000', 'mtdo0000', '00', 'Padrão HAZOP', 1),
    ('mtdo000300', 'mtdo0003', '00', 'Padrão PHA', 1);

-- HAZOP lists: "degu0001" parameters, "degu0002" guide words, "degu0003" causes,
-- "degu0004" events and consequences.
INSERT INTO DefaultGuias (degu_pkey, degu_tipo_fkey, degu_sequen, degu_gute_fkey, degu_descri) VALUES
    ('degu0001mtdo0000000001', 'degu0001', '0001', 'mtdo000000', 'Fluxo'),
    ('degu0001mtdo0000000002', 'degu0001', '0002', 'mtdo000000', 'Pressão'),
    ('degu0001mtdo0000000003', 'degu0001', '0003', 'mtdo000000', 'Temperatura'),
    ('degu0001mtdo0000000004', 'degu0001', '0004', 'mtdo000000', 'Nível'),
    ('degu0001mtdo0000000005', 'degu0001', '0005', 'mtdo000000', 'Composição'),
    ('degu0001mtdo0000000006', 'degu0001', '0006', 'mtdo000000', 'Viscosidade'),
    ('degu0001mtdo0000000007', 'degu0001', '0007', 'mtdo000000', 'Reação'),
    ('degu0001mtdo0000000008', 'degu0001', '0008', 'mtdo000000', 'Agitação'),
    ('degu0001mtdo0000000009', 'degu0001', '0009', 'mtdo000000', 'Manutenção'),
    ('degu0001mtdo0000000010', 'degu0001', '0010', 'mtdo000000', 'Partida / Parada'),
    ('degu0002mtdo0000000001', 'degu0002', '0001', 'mtdo000000', 'Nenhum'),
    ('degu0002mtdo0000000002', 'degu0002', '0002', 'mtdo000000', 'Mais'),
    ('degu0002mtdo0000000003', 'degu0002', '0003', 'mtdo000000', 'Menos'),
    ('degu0002mtdo0000000004', 'degu0002', '0004', 'mtdo000000', 'Reverso'),
    ('degu0002mtdo0000000005', 'degu0002', '0005', 'mtdo000000', 'Parte de'),
    ('degu0002mtdo0000000006', 'degu0002', '0006', 'mtdo000000', 'Além de'),
    ('degu0002mtdo0000000007', 'degu0002', '0007', 'mtdo000000', 'Outro que'),
    ('degu0002mtdo0000000008', 'degu0002', '0008', 'mtdo000000', 'Antes de'),
    ('degu0002mtdo0000000009', 'degu0002', '0009', 'mtdo000000', 'Depois de'),
    ('degu0003mtdo0000000001', 'degu0003', '0001', 'mtdo000000', 'Falha da válvula de controle'),
    ('degu0003mtdo0000000002', 'degu0003', '0002', 'mtdo000000', 'Válvula manual bloqueada indevidamente'),
    ('degu0003mtdo0000000003', 'degu0003', '0003', 'mtdo000000', 'Parada da bomba'),
    ('degu0003mtdo0000000004', 'degu0003', '0004', 'mtdo000000', 'Falha do instrumento de medição'),
    ('degu0003mtdo0000000005', 'degu0003', '0005', 'mtdo000000', 'Erro operacional'),
    ('degu0003mtdo0000000006', 'degu0003', '0006', 'mtdo000000', 'Obstrução da linha'),
    ('degu0003mtdo0000000007', 'degu0003', '0007', 'mtdo000000', 'Vazamento em flange ou junta'),
    ('degu0003mtdo0000000008', 'degu0003', '0008', 'mtdo000000', 'Falta de energia elétrica'),
    ('degu0003mtdo0000000009', 'degu0003', '0009', 'mtdo000000', 'Falta de ar de instrumento'),
    ('degu0003mtdo0000000010', 'degu0003', '0010', 'mtdo000000', 'Falha do sistema de resfriamento'),
    ('degu0004mtdo0000000001', 'degu0004', '0001', 'mtdo000000', 'Vazamento de produto inflamável'),
    ('degu0004mtdo0000000002', 'degu0004', '0002', 'mtdo000000', 'Liberação de gás tóxico'),
    ('degu0004mtdo0000000003', 'degu0004', '0003', 'mtdo000000', 'Incêndio em poça'),
    ('degu0004mtdo0000000004', 'degu0004', '0004', 'mtdo000000', 'Explosão'),
    ('degu0004mtdo0000000005', 'degu0004', '0005', 'mtdo000000', 'Sobrepressão do equipamento'),
    ('degu0004mtdo0000000006', 'degu0004', '0006', 'mtdo000000', 'Cavitação e dano à bomba'),
    ('degu0004mtdo0000000007', 'degu0004', '0007', 'mtdo000000', 'Transbordamento do vaso'),
    ('degu0004mtdo0000000008', 'degu0004', '0008', 'mtdo000000', 'Perda de especificação do produto'),
    ('degu0004mtdo0000000009', 'degu0004', '0009', 'mtdo000000', 'Parada não programada da unidade'),
    ('degu0004mtdo0000000010', 'degu0004', '0010', 'mtdo000000', 'Contaminação do meio ambiente');

-- PHA lists: "degu0010" hazard / undesired event, "degu0011" causes, "degu0012" consequences,
-- "degu0013" hazard, "degu0014" event.
INSERT INTO DefaultGuias (degu_pkey, degu_tipo_fkey, degu_sequen, degu_gute_fkey, degu_descri) VALUES
    ('degu0010mtdo0003000001', 'degu0010', '0001', 'mtdo000300', 'Grande liberação de produto inflamável'),
    ('degu0010mtdo0003000002', 'degu0010', '0002', 'mtdo000300', 'Pequena liberação de produto inflamável'),
    ('degu0010mtdo0003000003', 'degu0010', '0003', 'mtdo000300', 'Liberação de produto tóxico'),
    ('degu0011mtdo0003000001', 'degu0011', '0001', 'mtdo000300', 'Ruptura da linha'),
    ('degu0011mtdo0003000002', 'degu0011', '0002', 'mtdo000300', 'Furo por corrosão'),
    ('degu0011mtdo0003000003', 'degu0011', '0003', 'mtdo000300', 'Falha de vedação'),
    ('degu0011mtdo0003000004', 'degu0011', '0004', 'mtdo000300', 'Impacto mecânico'),
    ('degu0012mtdo0003000001', 'degu0012', '0001', 'mtdo000300', 'Incêndio em nuvem'),
    ('degu0012mtdo0003000002', 'degu0012', '0002', 'mtdo000300', 'Jato de fogo'),
    ('degu0012mtdo0003000003', 'degu0012', '0003', 'mtdo000300', 'Explosão'),
    ('degu0012mtdo0003000004', 'degu0012', '0004', 'mtdo000300', 'Intoxicação de pessoas'),
    ('degu0013mtdo0003000001', 'degu0013', '0001', 'mtdo000300', 'Produto inflamável'),
    ('degu0013mtdo0003000002', 'degu0013', '0002', 'mtdo000300', 'Produto tóxico'),
    ('degu0014mtdo0003000001', 'degu0014', '0001', 'mtdo000300', 'Vazamento'),
    ('degu0014mtdo0003000002', 'degu0014', '0002', 'mtdo000300', 'Ruptura');

-- Suggested frequency, severity and risk categories of a new study.
INSERT INTO DefaultCategorias (deca_pkey, deca_colun, deca_cate, deca_deno, deca_desc) VALUES
    ('frF1', 'fr', 'F1', 'Remota',
     'Não esperado ocorrer durante a vida útil da instalação.'),
    ('frF2', 'fr', 'F2', 'Improvável',
     'Pouco provável de ocorrer durante a vida útil da instalação.'),
    ('frF3', 'fr', 'F3', 'Provável',
     'Esperado ocorrer até uma vez durante a vida útil da instalação.'),
    ('frF4', 'fr', 'F4', 'Frequente',
     'Esperado ocorrer várias vezes durante a vida útil da instalação.'),
    ('seS1', 'se', 'S1', 'Desprezível',
     'Sem lesões ou apenas primeiros socorros; danos insignificantes ao equipamento e ao meio ambiente.'),
    ('seS2', 'se', 'S2', 'Marginal',
     'Lesões leves; danos leves ao equipamento; impacto ambiental restrito à instalação.'),
    ('seS3', 'se', 'S3', 'Crítica',
     'Lesões graves; danos severos ao equipamento; impacto ambiental que alcança fora da instalação.'),
    ('seS4', 'se', 'S4', 'Catastrófica',
     'Mortes; perda da instalação; impacto ambiental severo fora da instalação.'),
    ('riR1', 'ri', 'R1', 'Tolerável',
     'Controles existentes suficientes; nenhuma ação adicional necessária.'),
    ('riR2', 'ri', 'R2', 'Moderado',
     'Avaliar medidas adicionais de redução do risco.'),
    ('riR3', 'ri', 'R3', 'Sério',
     'Medidas de redução do risco devem ser implantadas em prazo definido.'),
    ('riR4', 'ri', 'R4', 'Não tolerável',
     'A operação não deve prosseguir sem medidas imediatas de redução do risco.');

-- Built-in HAZOP field template: the usual worksheet (the fixed fields, the safeguards and the
-- recommendations) and the follow-up pair of the results sheet are ticked, so a study made as
-- offered can be filled and followed up. Ticked fields cannot be unticked in the wizard, so the
-- parameter, the guide word and the risk fields are offered unticked for the user to choose.
INSERT INTO CamposTemplate (cate_pkey, cate_tipo_fkey, cate_sequen, cate_descri, Cate_Padrao)
VALUES ('mtdo000000', 'mtdo0000', '00', 'Padrão HAZOP', 1);
INSERT INTO Campos
    (camp_pkey, camp_cate_fkey, camp_tipo_fkey, camp_sequen, camp_descri, camp_utilizado) VALUES
    ('mtdo000000esco000101', 'mtdo000000', 'esco0001', '01', 'Nº', 1),
    ('mtdo000000esco000202', 'mtdo000000', 'esco0002', '02', 'Item / Nó', 1),
    ('mtdo000000esco001203', 'mtdo000000', 'esco0012', '03', 'Parâmetro', 0),
    ('mtdo000000esco000804', 'mtdo000000', 'esco0008', '04', 'Palavra-Guia', 0),
    ('mtdo000000esco000305', 'mtdo000000', 'esco0003', '05', 'Desvio', 1),
    ('mtdo000000esco000406', 'mtdo000000', 'esco0004', '06', 'Causas', 1),
    ('mtdo000000esco000507', 'mtdo000000', 'esco0005', '07', 'Conseqüências', 1),
    ('mtdo000000esco000608', 'mtdo000000', 'esco0006', '08', 'Salvaguardas', 1),
    ('mtdo000000esco001009', 'mtdo000000', 'esco0010', '09', 'Frequência', 0),
    ('mtdo000000esco000910', 'mtdo000000', 'esco0009', '10', 'Severidade', 0),
    ('mtdo000000esco001111', 'mtdo000000', 'esco0011', '11', 'Risco', 0),
    ('mtdo000000esco000712', 'mtdo000000', 'esco0007', '12', 'Recomendações', 1),
    ('mtdo000000esco001313', 'mtdo000000', 'esco0013', '13', 'Responsável', 1),
    ('mtdo000000esco001414', 'mtdo000000', 'esco0014', '14', 'Situação', 1);
