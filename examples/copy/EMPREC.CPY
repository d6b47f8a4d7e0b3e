      * An employee. COPY it with REPLACING ==:E:== BY a prefix.
           05  :E:-ID                  PIC X(6).
           05  :E:-NAME                PIC X(30).
           05  :E:-DEPT                PIC X(4).
           05  :E:-STATUS              PIC X.
               88  :E:-ACTIVE          VALUE 'A'.
           05  :E:-HOURS               PIC S9(3)V9  COMP-3.
           05  :E:-RATE                PIC S9(3)V99 COMP-3.
