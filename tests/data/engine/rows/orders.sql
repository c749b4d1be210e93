-- Three customers; the second has no orders. Amounts sum exactly in binary.
CREATE TABLE Customer(Id INTEGER PRIMARY KEY, Name VARCHAR(40));
CREATE TABLE Orders(Id INTEGER PRIMARY KEY, CustomerId INTEGER, OrderDate VARCHAR(10), Total DOUBLE PRECISION);
CREATE TABLE OrderLine(Id INTEGER PRIMARY KEY, OrderId INTEGER, Article VARCHAR(20), Qty INTEGER, Amount DOUBLE PRECISION);
INSERT INTO Customer(Id, Name) VALUES (1, 'Anna AB');
INSERT INTO Customer(Id, Name) VALUES (2, 'Bertil AB');
INSERT INTO Customer(Id, Name) VALUES (3, 'Cesar AB');
INSERT INTO Orders(Id, CustomerId, OrderDate, Total) VALUES (10, 1, '2024-01-05', 30.75);
INSERT INTO Orders(Id, CustomerId, OrderDate, Total) VALUES (11, 1, '2024-02-07', 4.5);
INSERT INTO Orders(Id, CustomerId, OrderDate, Total) VALUES (30, 3, '2024-03-09', 100);
INSERT INTO OrderLine(Id, OrderId, Article, Qty, Amount) VALUES (1, 10, 'Skruv', 3, 10.5);
INSERT INTO OrderLine(Id, OrderId, Article, Qty, Amount) VALUES (2, 10, 'Mutter', 4, 20.25);
INSERT INTO OrderLine(Id, OrderId, Article, Qty, Amount) VALUES (3, 11, 'Bricka', 1, 4.5);
INSERT INTO OrderLine(Id, OrderId, Article, Qty, Amount) VALUES (4, 30, 'Spik', 20, 100);
