-- Customers 1 to 100: "Kund 001" ..., balances i * 10.5 - 100.
CREATE TABLE Customer(Id INTEGER PRIMARY KEY, Name VARCHAR(40), Balance DOUBLE PRECISION);
INSERT INTO Customer(Id, Name, Balance)
  WITH RECURSIVE seq(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM seq WHERE n < 100)
  SELECT n, 'Kund ' || substr('00' || n, -3), n * 10.5 - 100 FROM seq;
