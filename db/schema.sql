-- Fiscal-year database of the accounting suite: the tables, generators,
-- procedures and indexes the education module reads and writes.
--
-- The database itself is created by the caller (dialect 3, default character
-- set WIN1252); this script only defines its objects. Every statement ends
-- with ';' except procedure and trigger bodies, which use the terminator '^'.
--
-- Conventions of the suite:
--   * key columns named PK_<table> receive a negative temporary value from
--     the client row sets; the BEFORE INSERT triggers replace any key that is
--     null, zero or negative by the next value of the table's generator;
--   * DB is the partition column of partitioned structures (VERSAO.NROSCRIPT
--     above 15343); unpartitioned databases leave it null;
--   * flags are the texts 'S' and 'N'.

-- ---------------------------------------------------------------------------
-- Generators
-- ---------------------------------------------------------------------------

CREATE GENERATOR GEN_CONDIA_TCE_ID;
CREATE GENERATOR GEN_CADCLI_ID;
CREATE GENERATOR GEN_SENHA_ID;
CREATE GENERATOR GEN_TAB_TRANSP_WEB_ID;
CREATE GENERATOR GEN_LOG_DB_ID;

-- ---------------------------------------------------------------------------
-- Registers of the entity
-- ---------------------------------------------------------------------------

-- Registration of the municipality (one row; one per partition when partitioned).
CREATE TABLE CADCLI (
    PK_CADCLI         INTEGER NOT NULL,
    DB                INTEGER,
    CLNT1             VARCHAR(80),
    ENDERE            VARCHAR(80),
    CGC               VARCHAR(18),
    MEXER             VARCHAR(4),
    EST               VARCHAR(2),
    CID               VARCHAR(30),
    CIDADE_IBGE       VARCHAR(7),
    CICLO_PPA         INTEGER,
    CONTROLE_RESERVA  VARCHAR(1),
    SEMXML            VARCHAR(1),
    PCASP             VARCHAR(1),
    CARREGA_XML       VARCHAR(1),
    EMPRESA           INTEGER,
    ORDCRE            VARCHAR(1),
    TRANSP_WEB        VARCHAR(1),
    CHAVE             VARCHAR(60),
    ORCAMENTO         VARCHAR(20),
    TRAVA             DATE,
    TRAVADIARIO       DATE,
    CONSTRAINT PK_CADCLI PRIMARY KEY (PK_CADCLI)
);

-- Management units (entities) whose entries are in the ledger, with the
-- officials that sign the reports.
CREATE TABLE TABEMPRESA (
    EMPRESA           INTEGER NOT NULL,
    NOME              VARCHAR(80),
    ADM               VARCHAR(3),
    TIPO              INTEGER,
    INCORPORADO       CHAR(1) DEFAULT 'N',
    CNPJ              VARCHAR(18),
    ENDERECO          VARCHAR(80),
    BAIRRO            VARCHAR(40),
    CIDADE            VARCHAR(30),
    UF                VARCHAR(2),
    CEP               VARCHAR(9),
    TRAVADIARIO       DATE,
    BKP_TRAVADIARIO   DATE,
    NOME_AUTORID      VARCHAR(200),
    CARGO_AUTORID     VARCHAR(200),
    CPF_AUTORID       VARCHAR(20),
    NOME_CONT         VARCHAR(200),
    CARGO_CONTADOR    VARCHAR(200),
    CPF_CONT          VARCHAR(20),
    NOME_TESOU        VARCHAR(200),
    CARGO_TESOU       VARCHAR(200),
    CPF_TESOU         VARCHAR(20),
    NOME_ORDENA       VARCHAR(200),
    CARGO_ORDENA      VARCHAR(200),
    CPF_ORDENA        VARCHAR(20),
    NOME_FINAN        VARCHAR(200),
    CARGO_FINAN       VARCHAR(200),
    CPF_FINAN         VARCHAR(20),
    CONSTRAINT PK_TABEMPRESA PRIMARY KEY (EMPRESA)
);

-- Emblem of the entity for the report header.
CREATE TABLE LOGO (
    LOGO              BLOB SUB_TYPE 0,
    MOSTRA            CHAR(1)
);

-- Users of the suite; CODIGO and PERMISSAO are stored enciphered.
CREATE TABLE SENHA (
    PK_SENHA          INTEGER NOT NULL,
    DB                INTEGER,
    CODIGO            VARCHAR(255),
    NOME              VARCHAR(100),
    LOGIN             VARCHAR(30),
    CPF               VARCHAR(18),
    PERMISSAO         VARCHAR(1000),
    CONSTRAINT PK_SENHA PRIMARY KEY (PK_SENHA)
);

-- Structure version of the database.
CREATE TABLE VERSAO (
    NROSCRIPT         INTEGER NOT NULL,
    DATA              TIMESTAMP DEFAULT CURRENT_TIMESTAMP
);

-- Parameters of the suite's modules.
CREATE TABLE CONFIG_NUVA (
    MODULO            VARCHAR(30) NOT NULL,
    PARAMETRO         VARCHAR(60) NOT NULL,
    VALOR             VARCHAR(255),
    CONSTRAINT PK_CONFIG_NUVA PRIMARY KEY (MODULO, PARAMETRO)
);

-- Whole files kept in the database by upper-case name (signature file, ...).
CREATE TABLE XMLFORFILES (
    NOMEARQUIVO       VARCHAR(100) NOT NULL,
    ARQUIVO           BLOB SUB_TYPE 0,
    CONSTRAINT PK_XMLFORFILES PRIMARY KEY (NOMEARQUIVO)
);

-- Reports published on the transparency portal.
CREATE TABLE TAB_TRANSP_WEB (
    CODIGO            INTEGER NOT NULL,
    EXERCICIO         VARCHAR(4),
    ENTIDADE          VARCHAR(6),
    GRUPO             VARCHAR(60),
    SUBGRUPO          VARCHAR(60),
    CODIGOREL         VARCHAR(60),
    RELATORIO         VARCHAR(200),
    ITEM              VARCHAR(100),
    PERIODO           VARCHAR(100),
    PDF               BLOB SUB_TYPE 0,
    DATA_PUBLICACAO   TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
    CONSTRAINT PK_TAB_TRANSP_WEB_CODIGO PRIMARY KEY (CODIGO)
);

-- ---------------------------------------------------------------------------
-- Classification registers
-- ---------------------------------------------------------------------------

-- Revenue classification: CODRE with separators, CODRENUMERO its digits.
CREATE TABLE RECTAB (
    CODRE             VARCHAR(20) NOT NULL,
    CODRENUMERO       VARCHAR(20),
    NOMRE             VARCHAR(60),
    CONSTRAINT PK_RECTAB PRIMARY KEY (CODRE)
);
CREATE INDEX IDX_RECTAB_CODRENUMERO ON RECTAB (CODRENUMERO);

-- Source-of-resources groups.
CREATE TABLE FONGRUPO (
    FONGRUPO          VARCHAR(3) NOT NULL,
    FONGRUPODESC      VARCHAR(70),
    CONSTRAINT PK_FONGRUPO PRIMARY KEY (FONGRUPO)
);

-- Earmark (application) codes within their groups.
CREATE TABLE VINCODIGO (
    VINGRUPO          VARCHAR(3) NOT NULL,
    VINCODIGO         VARCHAR(4) NOT NULL,
    VINCODIGONOME     VARCHAR(70),
    CONSTRAINT PK_VINCODIGO PRIMARY KEY (VINGRUPO, VINCODIGO)
);

-- Economic categories of expenditure ("3.1.90.11.00").
CREATE TABLE TABCATEC (
    CATEC             VARCHAR(13) NOT NULL,
    NOME              VARCHAR(60),
    CONSTRAINT PK_TABCATEC PRIMARY KEY (CATEC)
);

-- Sub-functions of government.
CREATE TABLE TABSUBFUNCAO (
    SUBFUNCAO         VARCHAR(3) NOT NULL,
    NOME              VARCHAR(70),
    CONSTRAINT PK_TABSUBFUNCAO PRIMARY KEY (SUBFUNCAO)
);

-- Budget lines (appropriations) of the year.
CREATE TABLE DESDIS (
    FICHA             INTEGER NOT NULL,
    UG                INTEGER,
    FUNCAO            VARCHAR(3),
    SUBFUNCAO         VARCHAR(3),
    PROGRAMA          VARCHAR(4),
    CATEC             VARCHAR(13),
    MODALIDADE        SMALLINT,
    FONGRUPO          VARCHAR(3),
    VINGRUPO          VARCHAR(3),
    VINCODIGO         VARCHAR(4),
    DOTACAO           NUMERIC(14,2) DEFAULT 0,
    CONSTRAINT PK_DESDIS PRIMARY KEY (FICHA)
);

-- Commitments; CFPRO_ANT and CATEC_ANT describe commitments of earlier years
-- ("12.361.0001": function, sub-function, programme).
CREATE TABLE DESPES (
    PKEMP             INTEGER NOT NULL,
    UG                INTEGER,
    NUMERO            INTEGER,
    DATA              DATE,
    FICHA             INTEGER,
    CATEC             VARCHAR(13),
    CATEC_ANT         VARCHAR(13),
    CFPRO_ANT         VARCHAR(20),
    VALOR             NUMERIC(14,2) DEFAULT 0,
    CONSTRAINT PK_DESPES PRIMARY KEY (PKEMP)
);

-- Bank accounts of the entities.
CREATE TABLE DESCON (
    CONTA             VARCHAR(12) NOT NULL,
    UG                INTEGER,
    BANCO             VARCHAR(3),
    AGENCIA           VARCHAR(6),
    CONTA_XML         VARCHAR(20),
    DV_CONTA_XML      VARCHAR(2),
    RECUR             VARCHAR(16),
    BALCO             VARCHAR(15),
    FONGRUPO          VARCHAR(3),
    VINGRUPO          VARCHAR(3),
    VINCODIGO         VARCHAR(4),
    CONSTRAINT PK_DESCON PRIMARY KEY (CONTA)
);

-- ---------------------------------------------------------------------------
-- Ledger of the fiscal year in the audit court's coding
-- ---------------------------------------------------------------------------

CREATE TABLE CONDIA_TCE (
    PK_CONDIA_TCE     INTEGER NOT NULL,
    UG                INTEGER,
    DATAE             DATE NOT NULL,
    IE                SMALLINT,
    BALCO             VARCHAR(15) NOT NULL,
    CODRE             VARCHAR(13),
    DEBIT             NUMERIC(14,2) DEFAULT 0,
    CREDI             NUMERIC(14,2) DEFAULT 0,
    CONTA             VARCHAR(12),
    CONTA_XML         VARCHAR(20),
    DVCONTA_XML       VARCHAR(2),
    FONGRUPO          VARCHAR(3),
    VINGRUPO          VARCHAR(3),
    VINCODIGO         VARCHAR(4),
    CDFUNCAO          VARCHAR(3),
    CDSUBFUNCAO       VARCHAR(3),
    CDCATEC           VARCHAR(13),
    PKEMP             INTEGER,
    FICHA_DES         INTEGER,
    HISTORICO         VARCHAR(200),
    CONSTRAINT PK_CONDIA_TCE PRIMARY KEY (PK_CONDIA_TCE)
);

-- Statement queries select by account prefix (LIKE 'prefix%'), by revenue code
-- prefix, and bound the date from above; the ledger check reads MAX(DATAE).
CREATE INDEX IDX_CONDIA_TCE_BALCO ON CONDIA_TCE (BALCO);
CREATE INDEX IDX_CONDIA_TCE_CODRE ON CONDIA_TCE (CODRE);
CREATE DESCENDING INDEX IDX_CONDIA_TCE_DATAE_DESC ON CONDIA_TCE (DATAE);
CREATE INDEX IDX_CONDIA_TCE_CONTA_XML ON CONDIA_TCE (CONTA_XML, DVCONTA_XML);

-- ---------------------------------------------------------------------------
-- Audit trail
-- ---------------------------------------------------------------------------

-- ORIGEM tells who wrote a row: 'TRIGGER' (logging triggers), 'ADDLOG'
-- (procedure ADDLOG); rows written directly by programs leave it null.
CREATE TABLE LOG_DB (
    PK_LOG_DB         INTEGER NOT NULL,
    DB                INTEGER,
    DATAHORA          TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
    USUARIO           VARCHAR(255),
    CPF               VARCHAR(18),
    ACAO              VARCHAR(20),
    TABELA            VARCHAR(63),
    LOG               BLOB SUB_TYPE 1,
    SQL               BLOB SUB_TYPE 1,
    CAMINHOARQ        VARCHAR(255),
    NOMEARQ           VARCHAR(255),
    VERSAOARQ         VARCHAR(30),
    COMPUTADOR        VARCHAR(255),
    USUARIO_SO        VARCHAR(60),
    ORIGEM            VARCHAR(10),
    CONSTRAINT PK_LOG_DB PRIMARY KEY (PK_LOG_DB)
);

-- ---------------------------------------------------------------------------
-- Key triggers
-- ---------------------------------------------------------------------------

SET TERM ^ ;

CREATE TRIGGER CONDIA_TCE_BI FOR CONDIA_TCE
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_CONDIA_TCE IS NULL OR NEW.PK_CONDIA_TCE <= 0) THEN
        NEW.PK_CONDIA_TCE = GEN_ID(GEN_CONDIA_TCE_ID, 1);
END^

CREATE TRIGGER CADCLI_BI FOR CADCLI
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_CADCLI IS NULL OR NEW.PK_CADCLI <= 0) THEN
        NEW.PK_CADCLI = GEN_ID(GEN_CADCLI_ID, 1);
END^

CREATE TRIGGER SENHA_BI FOR SENHA
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_SENHA IS NULL OR NEW.PK_SENHA <= 0) THEN
        NEW.PK_SENHA = GEN_ID(GEN_SENHA_ID, 1);
END^

CREATE TRIGGER TAB_TRANSP_WEB_BI FOR TAB_TRANSP_WEB
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO <= 0) THEN
        NEW.CODIGO = GEN_ID(GEN_TAB_TRANSP_WEB_ID, 1);
END^

CREATE TRIGGER LOG_DB_BI FOR LOG_DB
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_LOG_DB IS NULL OR NEW.PK_LOG_DB <= 0) THEN
        NEW.PK_LOG_DB = GEN_ID(GEN_LOG_DB_ID, 1);
    IF (NEW.DB IS NOT NULL AND NEW.DB < 0) THEN
        NEW.DB = NULL;
END^

-- ---------------------------------------------------------------------------
-- Session context and log procedure
-- ---------------------------------------------------------------------------

-- Stores a named value in the context of the current attachment, where the
-- logging triggers read it. Keys are kept in upper case; values longer than
-- the context allows (255 characters) are cut.
CREATE PROCEDURE SET_CONTEXTO (
    CHAVE VARCHAR(80),
    VALOR VARCHAR(2000))
AS
BEGIN
    IF (TRIM(COALESCE(CHAVE, '')) = '') THEN
        EXIT;
    RDB$SET_CONTEXT('USER_SESSION', UPPER(TRIM(CHAVE)), SUBSTRING(VALOR FROM 1 FOR 255));
END^

-- Adds a free-text entry to the audit trail with the session's user and
-- program. Nothing is written while the session has switched the log off
-- (SESSION_LOG = 'N') or when the text is empty. A negative partition is
-- stored as null.
CREATE PROCEDURE ADDLOG (
    TEXTO  VARCHAR(8000),
    ACAO   VARCHAR(20),
    TABELA VARCHAR(63),
    PART   INTEGER)
AS
BEGIN
    IF (COALESCE(RDB$GET_CONTEXT('USER_SESSION', 'SESSION_LOG'), 'S') = 'N') THEN
        EXIT;
    IF (TRIM(COALESCE(TEXTO, '')) = '') THEN
        EXIT;
    INSERT INTO LOG_DB (DB, USUARIO, CPF, ACAO, TABELA, LOG, CAMINHOARQ, NOMEARQ,
                        VERSAOARQ, COMPUTADOR, USUARIO_SO, ORIGEM)
    VALUES (IIF(:PART >= 0, :PART, NULL),
            RDB$GET_CONTEXT('USER_SESSION', 'SESSION_USER'),
            SUBSTRING(RDB$GET_CONTEXT('USER_SESSION', 'SESSION_CPF') FROM 1 FOR 18),
            UPPER(TRIM(COALESCE(:ACAO, 'MSG'))),
            UPPER(TRIM(:TABELA)),
            :TEXTO,
            RDB$GET_CONTEXT('USER_SESSION', 'SESSION_PROCESSO_CAM'),
            RDB$GET_CONTEXT('USER_SESSION', 'SESSION_PROCESSO_NOME'),
            SUBSTRING(RDB$GET_CONTEXT('USER_SESSION', 'SESSION_PROCESSO_VRS') FROM 1 FOR 30),
            RDB$GET_CONTEXT('USER_SESSION', 'SESSION_COMPUTADOR'),
            SUBSTRING(RDB$GET_CONTEXT('USER_SESSION', 'SESSION_USER_SO') FROM 1 FOR 60),
            'ADDLOG');
END^

SET TERM ; ^
