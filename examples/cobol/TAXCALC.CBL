      * The tax on a week's pay, at the rate of the band that it is in.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. TAXCALC.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
           COPY TAXBANDS.
       LINKAGE SECTION.
       01  TAXABLE-PAY                 PIC S9(7)V99 COMP-3.
       01  TAX-DUE                     PIC S9(7)V99 COMP-3.
       PROCEDURE DIVISION USING TAXABLE-PAY TAX-DUE.
       FIND-BAND.
           SET BAND-IX TO 1.
           SEARCH TAX-BAND
               WHEN TAXABLE-PAY <= BAND-LIMIT (BAND-IX)
                   MULTIPLY TAXABLE-PAY BY BAND-RATE (BAND-IX)
                       GIVING TAX-DUE ROUNDED
           END-SEARCH.
           GOBACK.
