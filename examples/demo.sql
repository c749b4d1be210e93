-- Demo database for the example reports: customers, their orders and the order lines.
-- Build it with:  sqlite3 examples/demo.sqlite < examples/demo.sql

DROP TABLE IF EXISTS OrderLine;
DROP TABLE IF EXISTS Orders;
DROP TABLE IF EXISTS Customer;

CREATE TABLE Customer (
    CustomerId INTEGER PRIMARY KEY,
    Name       TEXT NOT NULL,
    City       TEXT,             -- NULL when unknown
    Balance    REAL,             -- NULL for a customer without an account
    Since      TEXT              -- yyyy-MM-dd
);

CREATE TABLE Orders (
    OrderId    INTEGER PRIMARY KEY,
    CustomerId INTEGER NOT NULL REFERENCES Customer(CustomerId),
    OrderDate  TEXT NOT NULL,    -- yyyy-MM-dd
    Delivered  TEXT,             -- yyyy-MM-dd HH:mm, NULL while not delivered
    Note       TEXT              -- free text, NULL when there is none
);

CREATE TABLE OrderLine (
    OrderId    INTEGER NOT NULL REFERENCES Orders(OrderId),
    LineNo     INTEGER NOT NULL,
    Product    TEXT NOT NULL,
    Quantity   INTEGER NOT NULL,
    Price      REAL NOT NULL,
    PRIMARY KEY (OrderId, LineNo)
);

INSERT INTO Customer VALUES
    (1,  'Åsa Lindström',            'Göteborg',   12500.5,  '2015-03-02'),
    (2,  'Björn Öberg',              'Umeå',       -350.75,  '2018-11-20'),
    (3,  'Märta Ekström AB',         'Västerås',   98000,    '2009-06-15'),
    (4,  'Sean O''Brien',            'Malmö',      0,        '2021-01-04'),
    (5,  'Göran Hägg',               NULL,         4200.25,  '2012-09-30'),
    (6,  'Ängelholms Bageri HB',     'Ängelholm',  NULL,     '2020-05-18'),
    (7,  'Karin Åkesson',            'Örebro',     760.4,    '2016-02-29'),
    (8,  'Nils-Erik Söderqvist',     'Luleå',      15.05,    '2019-08-01'),
    (9,  'Östgöta Trä & Bygg AB',    'Linköping',  233140,   '2004-12-13'),
    (10, 'Lena Fröberg',             'Jönköping',  1999.99,  '2022-07-07'),
    (11, 'Håkan Ström',              'Sundsvall',  -12.5,    '2017-04-11'),
    (12, 'Café Blåbär',              'Visby',      540,      '2023-10-23'),
    (13, 'Ingrid Nyström',           'Kiruna',     NULL,     '2024-06-10');  -- no orders yet

INSERT INTO Orders VALUES
    (101, 1,  '2024-01-15', '2024-01-18 09:30', 'Leverans till bakdörren, ring Åsa på förhand.'),
    (102, 1,  '2024-03-02', '2024-03-05 14:00', NULL),
    (103, 2,  '2024-02-10', NULL,               'Kunden återkommer om färgval innan vi skickar något.'),
    (104, 3,  '2024-01-08', '2024-01-09 08:15', 'Ramavtal 2024. Fakturan märks med projektnummer 4711 och skickas till ekonomiavdelningen i Västerås.'),
    (105, 3,  '2024-02-19', '2024-02-21 10:45', NULL),
    (106, 3,  '2024-04-03', '2024-04-04 16:20', 'Delleverans; resten i maj.'),
    (107, 4,  '2024-03-17', '2024-03-20 11:00', 'Sean''s first order: deliver to the pub, not the flat.'),
    (108, 5,  '2024-01-29', '2024-02-01 13:10', NULL),
    (109, 6,  '2024-02-14', '2024-02-14 06:00', 'Mjöl och jäst före klockan sex på morgonen.'),
    (110, 6,  '2024-03-14', '2024-03-14 06:00', 'Samma som förra gången.'),
    (111, 7,  '2024-04-22', NULL,               NULL),
    (112, 8,  '2024-01-05', '2024-01-12 12:00', 'Frakt med båt till Luleå hamn.'),
    (113, 9,  '2024-02-01', '2024-02-02 07:30', 'Virke enligt ritning B-12 i två längder, levereras på pall.'),
    (114, 9,  '2024-03-01', '2024-03-04 07:30', NULL),
    (115, 9,  '2024-04-01', '2024-04-03 07:30', 'Avrop 3 av 6 på ramavtalet.'),
    (116, 10, '2024-05-06', '2024-05-08 15:45', NULL),
    (117, 11, '2024-02-27', '2024-03-01 10:00', 'Reklamation av order 98, kreditnota bifogas.'),
    (118, 12, '2024-06-01', '2024-06-03 09:00', 'Öppnar nytt café i Visby, hälsa från Blåbär!');

INSERT INTO OrderLine VALUES
    (101, 1, 'Kaffebryggare',           2,   1495),
    (101, 2, 'Filterpapper 1x4',        10,  24.9),
    (102, 1, 'Espressobönor 1 kg',      6,   289.5),
    (103, 1, 'Färgprov',                3,   0),
    (104, 1, 'Skruv 5x50, 500 st',      40,  189),
    (104, 2, 'Plugg 8 mm, 100 st',      40,  59.5),
    (104, 3, 'Borrmaskin',              4,   1899),
    (104, 4, 'Skyddsglasögon',          12,  79.9),
    (105, 1, 'Spackel 10 l',            8,   449),
    (105, 2, 'Målarpensel 50 mm',       20,  39.75),
    (106, 1, 'Gips 13 mm',              120, 92.5),
    (106, 2, 'Reglar 45x70',            300, 31.2),
    (107, 1, 'Pint glass',              48,  35),
    (107, 2, 'Ölunderlägg, 1000 st',    2,   349),
    (108, 1, 'Trädgårdsslang 25 m',     1,   399),
    (108, 2, 'Vattenspridare',          2,   149.5),
    (108, 3, 'Kopplingar, sats',        1,   89),
    (109, 1, 'Vetemjöl 25 kg',          10,  219),
    (109, 2, 'Jäst 500 g',              20,  18.95),
    (110, 1, 'Vetemjöl 25 kg',          12,  219),
    (110, 2, 'Jäst 500 g',              24,  18.95),
    (110, 3, 'Kardemumma 1 kg',         1,   689),
    (111, 1, 'Ryggsäck 30 l',           1,   760.4),
    (112, 1, 'Pimpelspö',               3,   129),
    (112, 2, 'Isborr',                  1,   1249),
    (113, 1, 'Konstruktionsvirke 4,2 m', 200, 84.25),
    (113, 2, 'Konstruktionsvirke 5,4 m', 150, 108.3),
    (114, 1, 'Takpapp, rulle',          30,  649),
    (114, 2, 'Läkt 25x48',              500, 12.4),
    (115, 1, 'Fönster 10x12',           14,  3490),
    (115, 2, 'Dörr, ytter',             2,   8990),
    (115, 3, 'Tätningslist',            25,  49.9),
    (116, 1, 'Skrivbordslampa',         1,   1999.99),
    (117, 1, 'Kreditering order 98',    1,   -12.5),
    (118, 1, 'Kaffekoppar, 12 st',      4,   299),
    (118, 2, 'Blåbärssylt 5 kg',        2,   241);
