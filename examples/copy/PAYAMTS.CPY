      * The amounts of one pay slip. COPY it like EMPREC, with :P:.
           05  :P:-GROSS               PIC S9(7)V99 COMP-3.
           05  :P:-TAX                 PIC S9(7)V99 COMP-3.
           05  :P:-NET                 PIC S9(7)V99 COMP-3.
