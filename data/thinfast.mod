Thin fast layer at 1500 m: rays turn critical
4
0     2000  2.1
1500  5000  2.6
1530  2800  2.4
2000  3500  2.5
