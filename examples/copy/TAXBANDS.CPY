      * Weekly tax bands: the upper limit and the rate of each.
       01  TAX-BAND-VALUES.
           05  FILLER                  PIC X(9) VALUE '000024000'.
           05  FILLER                  PIC X(9) VALUE '000096020'.
           05  FILLER                  PIC X(9) VALUE '999999940'.
       01  TAX-BANDS REDEFINES TAX-BAND-VALUES.
           05  TAX-BAND OCCURS 3 INDEXED BY BAND-IX.
               10  BAND-LIMIT          PIC 9(7).
               10  BAND-RATE           PIC V99.
